// Downloads the files that a list names into a folder of the working directory, under a progress bar.
#pragma once

#include <string>
#include <vector>

#include "engine/instance.h"

namespace omb {

/// What the two loaders share. The creator sets the first five fields and waits for `finished`. A loader that
/// gives up shows why, and never finishes; so does one whose list names a file outside the folder.
struct FileLoader : Instance {
    /// A file of the working directory, never an installed one. Each of its lines of the form "#NAME,"
    /// names a file.
    std::string fileList_file;
    std::string sourceUrl;
    std::string destinyFolder;
    Color bar_color_front = colors::white;
    int errorCountMax = 5;
    bool finished = false;

    std::vector<std::string> fileNameList;
    bool listReady = false;
    /// How many of the files are present, and so the index of the one in hand.
    std::size_t fileCount = 0;
    bool loading = false;
    std::string tempName;
    std::string tempNamePrev;
    int errorCount = 0;
    std::string errorCode;

    double bar_w = 100;
    double bar_h = 10;
    Color bar_color_back = colors::grey;
    /// In percent.
    double bar_value = 0;
    std::string label_text = "Loading...";
    const Font* label_font = nullptr;
    Color label_color = colors::white;
    HAlign label_halign = HAlign::left;
    VAlign label_valign = VAlign::middle;
    double label_offsetX = 0;
    double label_offsetY = 0;

    void onCreate(Game& game) override;
    void onStep(Game& game) override;
    void onDrawGui(Game& game) override;
    void describe(Description& description) const override;

protected:
    virtual void request(Game& game, const std::string& url) = 0;
    /// A file that cannot be written stays missing, and so is asked for again.
    void keepDownload(Game& game, std::string_view content);
    void giveUp(std::string code);

private:
    void readList(Game& game);
    void fetchNext(Game& game);
};

/// Keeps each picture as a PNG.
struct uti_imgFileLoader : FileLoader {
    static const ObjectType type;

    RequestId tempSpr = 0;

    void onPicture(Game& game, const PictureEvent& event) override;

private:
    void request(Game& game, const std::string& url) override;
};

/// Keeps each text without its empty lines, and takes an HTML page for an error.
struct uti_textFileLoader : FileLoader {
    static const ObjectType type;

    RequestId tempHttp = 0;

    void onWeb(Game& game, const WebEvent& event) override;

private:
    void request(Game& game, const std::string& url) override;
};

/// Fills `netLoad_imgNames` with the first field of each line of the file that begins with "#".
void NETDATA_imgFile_parse(Game& game, std::string_view file);
/// Saves the picture as NAME.png in the folder. False when it cannot, or the name leads out of the folder.
[[nodiscard]] bool NETDATA_saveSprToDisk(Game& game, const Image& picture, const std::string& name,
                                         const std::string& folder);

}  // namespace omb
