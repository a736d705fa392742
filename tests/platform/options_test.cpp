/*
 * Runs the command line parser against a scratch folder and checks both the options that come out
 * and the text of the errors. The fixture points XDG_DATA_HOME at the folder, so a settings file
 * put under ombrevale/ there is the one found when none is named. Tests either read the parsed
 * options or turn the parse error into a string to match on.
 */
#include "platform/options.h"

#include <gmock/gmock.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "platform/fixtures.h"

namespace omb {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

struct CommandLine : testing::Test {
    ScratchFolder home;
    // Declared after the folder, because its initialiser needs the folder's path.
    ScopedVariable dataHome{"XDG_DATA_HOME", home.path()};

    static Options parse(const std::vector<std::string>& arguments) {
        // The program's name fills argv[0], which the parser does not take for an argument.
        std::vector<const char*> argv{"ombrevale"};
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        CLI::App app;
        return parseOptions(app, static_cast<int>(argv.size()), argv.data());
    }

    static std::string complaint(const std::vector<std::string>& arguments) {
        try {
            parse(arguments);
        } catch (const CLI::ParseError& error) {
            return error.what();
        }
        // Holds none of the fragments that the tests look for, so a parse that wrongly succeeds
        // fails the match.
        return "accepted";
    }
};

TEST_F(CommandLine, SettingsComeFromBesideTheSavesUnlessAFileIsNamed) {
    EXPECT_EQ(parse({}).settings, Settings{});

    home.put("ombrevale/settings.json",
             R"({"makerServer": "http://localhost/", "n": 12, "on": true, "no": null})");
    const Options usual = parse({});
    // Values that are not strings become text: 12 gives "12" and true gives "1", while the null
    // entry is dropped.
    EXPECT_EQ(usual.settings, (Settings{{"makerServer", "http://localhost/"}, {"n", "12"}, {"on", "1"}}));
    EXPECT_THAT(usual.addresses(), testing::ElementsAre("http://localhost/"));

    const Options chosen = parse({"--data", home.path() / "elsewhere", "--system", "win8", "--settings",
                                  home.put("s", R"({"a": "b"})")});
    EXPECT_EQ(chosen.dataDirectory, home.path() / "elsewhere");
    EXPECT_EQ(chosen.system, "win8");
    EXPECT_EQ(chosen.settings, (Settings{{"a", "b"}}));
}

TEST_F(CommandLine, AComplaintNamesTheFaultAndQuotesNoSetting) {
    EXPECT_THAT(complaint({"--fullscreen"}), HasSubstr("--fullscreen"));
    EXPECT_THAT(complaint({"--system", "amiga"}), HasSubstr("amiga"));
    EXPECT_THAT(complaint({"--settings", "absent.json"}), HasSubstr("absent.json"));
    // An empty file, a top level that is no object, a string cut short, a nested value and a
    // number beyond the range of a double.
    for (const char* content : {"", "[1]", R"({"salt": "hush)", R"({"salt": ["hush"]})", R"({"n": 1e999})"}) {
        const std::string file = home.put("ombrevale/settings.json", content);
        EXPECT_THAT(complaint({}), AllOf(HasSubstr(file), Not(HasSubstr("hush")))) << content;
    }
}

TEST_F(CommandLine, ASettingsFileFarLargerThanSettingsIsRefusedAsAnUnreadableOne) {
    const std::filesystem::path file = home.put("ombrevale/settings.json", "{}");
    std::filesystem::resize_file(file, std::uintmax_t{30} << 30);
    // Once found in the usual place and once named outright, since both routes must end in the
    // same complaint.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"--settings", file}}) {
        EXPECT_THAT(complaint(arguments), HasSubstr(file.string() + " cannot be read"));
    }
}

}  // namespace
}  // namespace omb
