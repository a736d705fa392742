/*
 * Downloads the files named in a list, one at a time, and shows the progress. Each step reads the
 * list if that is still to be done, then checks the file in hand: one on disk is counted, a
 * missing one is requested through the derived loader. The answer comes as a picture or web event,
 * which writes the file and clears `loading`, and a later step finds it on disk and moves on. Two
 * free functions read picture names from a list and save a picture as PNG.
 */
#include "online/file_loaders.h"

#include "core/debug_log.h"
#include "core/util.h"
#include "engine/text.h"

namespace omb {
namespace {

constexpr std::string_view scratchFile = "temp.dat";
constexpr std::string_view errorPageMark = "<!DOCTYPE html>";
constexpr Vec2 labelInset{5, 5};
/// A picture is packed again as it is kept. At this size that takes less than half a frame even for one of
/// noise, and each doubling of a side takes four times as long.
constexpr Size largestPicture{256, 256};

// The folders "pics" and "pics/" both lead to "pics/a.png" under the working directory, and an
// empty folder to "a.png" there.
std::string targetOf(const std::string& folder, const std::string& name) {
    const bool needsSeparator = !folder.empty() && !folder.ends_with('/');
    return std::string{UTIL_getWorkingDir()} + folder + (needsSeparator ? "/" : "") + name;
}

/// The lines that begin with "#", without it.
std::vector<std::string> markedLines(std::string_view text) {
    std::vector<std::string> marked;
    for (const std::string_view line : splitLines(text)) {
        if (line.starts_with('#')) marked.emplace_back(line.substr(1));
    }
    return marked;
}

}  // namespace

void FileLoader::onCreate(Game& game) {
    label_font = game.globals.font_fontDefault;
}

void FileLoader::onStep(Game& game) {
    // A list that cannot be read is tried again on each step, with the error as the label until
    // then.
    if (!listReady && !fileList_file.empty()) readList(game);
    // Without a list both counts are 0, which the test below would take for finished.
    if (!listReady || finished) return;

    if (fileCount < fileNameList.size()) fetchNext(game);
    finished = fileCount == fileNameList.size();
    // A list without names is finished at once, and the fixed 100 then avoids a division by zero.
    // One file of four gives 25.
    bar_value =
        finished ? 100 : 100.0 * static_cast<double>(fileCount) / static_cast<double>(fileNameList.size());
    if (finished) label_text = "Finished!";
}

void FileLoader::readList(Game& game) {
    // The list is the working directory's own, never an installed file of that name.
    const auto list = game.platform.files.readWritten(fileList_file, FileBound::text);
    if (!list) {
        label_text = "ERROR: File do not exists [ " + fileList_file + " ]";
        return;
    }
    fileNameList = markedLines(*list);
    for (std::string& name : fileNameList) {
        // Takes out the first comma, so the line "#a.png," ends up as "a.png".
        if (const auto comma = name.find(','); comma != std::string::npos) name.erase(comma, 1);
    }
    listReady = true;
}

void FileLoader::fetchNext(Game& game) {
    // Tested before `loading`, because `giveUp` leaves that flag set. From here on each step
    // returns with the same file in hand, so `finished` is not reached.
    if (errorCount >= errorCountMax) {
        label_text = "ERROR:Service unavailable#" +
                     (errorCode.empty() ? "File: [" + tempName : "Code: [" + errorCode) + "]";
        return;
    }
    if (loading) return;

    const std::string& name = fileNameList[fileCount];
    if (!isContainedName(name)) {
        tempName = name;
        // The name is not joined to a path or an address. The empty code makes the label show the
        // name instead.
        giveUp("");
    } else if (game.platform.files.isWritten(targetOf(destinyFolder, name))) {
        // The one place where a file is counted: a download counts when it is found on disk, not
        // when its answer arrives.
        ++fileCount;
        errorCount = 0;
    } else {
        request(game, sourceUrl + name);
        tempName = name;
        loading = true;
        // Counts repeats of the same name. With a limit of 5, the first request leaves the count
        // at 0, the sixth brings it to 5, and the next step shows the error.
        if (std::exchange(tempNamePrev, name) == name) ++errorCount;
    }
}

void FileLoader::keepDownload(Game& game, std::string_view content) {
    const std::string target = targetOf(destinyFolder, tempName);
    if (!game.platform.files.write(target, content)) debugLog(game, "Cannot write " + target);
}

void FileLoader::giveUp(std::string code) {
    // A full count is what stops `fetchNext` from asking again.
    errorCount = errorCountMax;
    errorCode = std::move(code);
}

void FileLoader::onDrawGui(Game& game) {
    game.canvas.rectangle({x(), y(), bar_w, bar_h}, bar_color_back);
    game.canvas.rectangle({x(), y(), bar_w * bar_value / 100, bar_h}, bar_color_front);
    game.canvas.text(
        label_text, position() + Vec2{label_offsetX, label_offsetY} + labelInset,
        {.font = label_font, .color = label_color, .hAlign = label_halign, .vAlign = label_valign});
}

void FileLoader::describe(Description& description) const {
    description.add("text", label_text);
}

const ObjectType uti_imgFileLoader::type = defineType<uti_imgFileLoader>("uti_imgFileLoader");

void uti_imgFileLoader::request(Game& game, const std::string& url) {
    tempSpr = game.platform.web.loadPicture(url, largestPicture);
}

void uti_imgFileLoader::onPicture(Game& game, const PictureEvent& event) {
    if (event.id != tempSpr) return;
    // A failed load is not repeated: the loader gives up at once and shows the status as its code.
    if (!event.image) return giveUp(numberText(event.status));

    const std::string png = game.platform.codec.encodePng(*event.image);
    // When nothing was encoded, the file stays missing and the next step asks for it again, which
    // counts as a repeat.
    if (!png.empty()) keepDownload(game, png);
    loading = false;
}

const ObjectType uti_textFileLoader::type = defineType<uti_textFileLoader>("uti_textFileLoader");

void uti_textFileLoader::request(Game& game, const std::string& url) {
    // Kept, it may gain a line break at its end.
    tempHttp = game.platform.web.get(url, FileBound::text - 1);
}

void uti_textFileLoader::onWeb(Game& game, const WebEvent& event) {
    if (event.id != tempHttp || event.stillReceiving()) return;
    if (event.failed()) return giveUp(numberText(event.status));

    // Cleared before the writes, so that a failed one leads to a new request.
    loading = false;
    if (!game.platform.files.write(scratchFile, event.body)) return;
    std::string text;
    for (const std::string_view line : splitLines(event.body)) {
        // Returns before the target is written, so an error page is not found on disk later and
        // counted as the file.
        if (line == errorPageMark) return giveUp("File do not exist.");
        // The lines "a", "" and "b" are kept as "a" and "b", each with a line break behind it.
        if (!line.empty()) text.append(line).append("\n");
    }
    keepDownload(game, text);
}

// A marked line needs a comma to count here: "#cat,3" gives "cat", while "#cat" gives nothing. A
// file that cannot be read leaves the names empty.
void NETDATA_imgFile_parse(Game& game, std::string_view file) {
    std::vector<std::string>& names = game.globals.netLoad_imgNames;
    names.clear();
    for (const std::string& line :
         markedLines(game.platform.files.read(file, FileBound::text).value_or(""))) {
        if (const auto comma = line.find(','); comma != std::string::npos)
            names.push_back(line.substr(0, comma));
    }
}

bool NETDATA_saveSprToDisk(Game& game, const Image& picture, const std::string& name,
                           const std::string& folder) {
    const std::string png = game.platform.codec.encodePng(picture);
    // The write comes last, so it is tried only for a picture that was encoded, fits the bound and
    // has a contained name.
    return !png.empty() && png.size() <= FileBound::picture && isContainedName(name) &&
           game.platform.files.write(targetOf(folder, name + ".png"), png);
}

}  // namespace omb
