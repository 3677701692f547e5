// The client's command line: values after a space or an equals sign, and a clear error for each bad one.
#include <gtest/gtest.h>

#include "qel/Options.h"

namespace {

TEST(Options, ValuesFollowASpaceOrAnEqualsSignAndBadOnesAreRefusedByName) {
    struct Case {
        std::vector<std::string> args;
        long frames;  // -2: refused
        std::string errorPart;
    };
    const Case cases[] = {
        {{"--frames", "3"}, 3, ""},
        {{"--frames=3"}, 3, ""},
        {{"--frames=0"}, 0, ""},
        {{"--frames"}, -2, "--frames needs a value"},
        {{"--frames", ""}, -2, "--frames needs a whole number"},
        {{"--frames="}, -2, "--frames needs a whole number"},
        {{"--frames", "-1"}, -2, "not \"-1\""},
        {{"--frames", "3x"}, -2, "not \"3x\""},
        {{"--frames", "99999999999999999999"}, -2, "not \"99999999999999999999\""},
        {{"--frame=3"}, -2, "unknown option --frame=3"},
        {{"--help=yes"}, -2, "--help takes no value"},
        {{"--autoclick"}, -2, "--autoclick needs a value"},
        {{"--autoclick="}, -2, "--autoclick needs a file name"},
        {{"--parent", "0"}, -2, "--parent needs a whole number above 0"},
        {{"--no-tour=1"}, -2, "--no-tour takes no value"},
        {{"--uncapped=yes"}, -2, "--uncapped takes no value"},
        {{"--data-folder=x"}, -2, "--data-folder takes no value"},
        {{"--log"}, -2, "--log needs a value"},
        {{"--log="}, -2, "--log needs a file name"},
        {{"--notour"}, -2, "unknown option --notour"},
    };
    for (const Case& c : cases) {
        qelapp::Options options;
        std::string error;
        const bool ok = qelapp::ParseOptions(c.args, options, error);
        EXPECT_EQ(ok, c.frames != -2) << c.args[0] << " " << error;
        if (ok) {
            EXPECT_EQ(options.frames, c.frames) << c.args[0];
        } else {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.args[0] << ": " << error;
        }
    }
}

TEST(Options, EveryOptionWithAValueTakesBothForms) {
    for (const auto& args : {std::vector<std::string>{"--autoclick", "a b.clicks", "--parent", "42",
                                                      "--frames", "7", "--log", "/d/qel.log"},
                             std::vector<std::string>{"--autoclick=a b.clicks", "--parent=42", "--frames=7",
                                                      "--log=/d/qel.log"}}) {
        qelapp::Options options;
        std::string error;
        ASSERT_TRUE(qelapp::ParseOptions(args, options, error)) << error;
        EXPECT_EQ(options.clickFile, "a b.clicks");
        EXPECT_EQ(options.logFile, "/d/qel.log");
        EXPECT_FALSE(options.dataFolder);
        EXPECT_EQ(options.parent, 42);
        EXPECT_EQ(options.frames, 7);
        EXPECT_FALSE(options.help);
    }
    qelapp::Options options;
    std::string error;
    ASSERT_TRUE(qelapp::ParseOptions({"-h", "--data-folder"}, options, error));
    EXPECT_TRUE(options.help);
    EXPECT_TRUE(options.dataFolder);
    EXPECT_EQ(options.logFile, "") << "without --log the engine log goes to standard error";
}

TEST(Options, TheTourIsTheDefaultAndTheLastOfTourAndNoTourCounts) {
    struct Case {
        std::vector<std::string> args;
        bool tour, uncapped;
    };
    const Case cases[] = {
        {{}, true, false},
        {{"--no-tour"}, false, false},
        {{"--no-tour", "--tour"}, true, false},
        {{"--tour", "--uncapped", "--no-tour"}, false, true},
        {{"--uncapped", "--frames", "5"}, true, true},
    };
    for (const Case& c : cases) {
        qelapp::Options options;
        std::string error;
        ASSERT_TRUE(qelapp::ParseOptions(c.args, options, error)) << error;
        EXPECT_EQ(options.tour, c.tour) << c.args.size();
        EXPECT_EQ(options.uncapped, c.uncapped) << c.args.size();
    }
}

}  // namespace
