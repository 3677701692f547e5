// The packed-text codec of the local files: zlib stream and Base64, then XXTEA and Base64.
#include <zlib.h>

#include <cstdint>
#include <vector>

#include "data/DataTestSupport.h"
#include "data/Util.h"
#include "data/Xxtea.h"
#include "engine/core/Base64.h"

using engine::Log;
using VornQel::PackedTextError;
using VornQel::Util;

namespace {

// The expected Base64 texts of the reference test hold for this key only. It also has to be text
// that no log message contains by chance, since the failure test searches the captured lines for
// it.
constexpr const char* kKey = "TestSaveFileK1";

// Writes each word lowest byte first, so 0x64636261 becomes the bytes of "abcd". Tests use it to
// hand DecryptData blocks whose words they choose themselves.
std::string Base64OfWords(std::vector<std::uint32_t> words) {
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t w : words)
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
    return engine::Base64Encode(bytes);
}

// compressBound gives the largest size the stream can need, and compress2 overwrites `size` with
// the length it really wrote. Without the resize after it, the unused zero bytes of the buffer
// would be encoded behind the stream.
std::string Base64OfZlib(const std::string& plain) {
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    std::vector<std::uint8_t> out(size);
    compress2(out.data(), &size, reinterpret_cast<const Bytef*>(plain.data()),
              static_cast<uLong>(plain.size()), 6);
    out.resize(size);
    return engine::Base64Encode(out);
}

class PackedText : public ::testing::Test {
protected:
    void SetUp() override { Log::StartCapture(); }
    void TearDown() override { Log::StopCapture(); }
};

}  // namespace

// The text is padded to whole 4-byte words and one word for its length follows: 5 bytes take two
// data words plus one, 12 bytes in all. Bytes count, not characters, so the single character of
// the last case has length 2 and still fits one data word.
TEST_F(PackedText, EnciphersToTheBlockOfTheLengthTable) {
    struct Case {
        std::string text;
        std::size_t bytes;
    };
    const Case cases[] = {{"a", 8},         {"abcd", 8},       {"abcde", 12},
                          {"abcdefgh", 12}, {"abcdefghi", 16}, {"\xC3\xA9", 8}};
    for (const Case& c : cases) {
        auto decoded = engine::Base64Decode(Util::EncryptData(c.text, kKey));
        ASSERT_TRUE(decoded) << c.text;
        EXPECT_EQ(decoded->size(), c.bytes) << c.text;
    }
}

TEST_F(PackedText, MatchesTheReferenceCipherByteForByte) {
    // Computed with an independent implementation of the published cipher.
    EXPECT_EQ(Util::EncryptData("hello", kKey), "FkQib6Ae291TVMIs");
    // This text has 16 bytes in UTF-8, so no padding is needed: four data words and the length
    // word make 20 bytes, or 28 Base64 characters.
    EXPECT_EQ(Util::EncryptData("Grüße, 世界!", kKey), "lkRbB3gqLGrXVWR4HWjcAosO/OE=");
    EXPECT_EQ(Util::DecryptData("lkRbB3gqLGrXVWR4HWjcAosO/OE=", kKey), "Grüße, 世界!");
}

TEST_F(PackedText, CompressedFormIsALevelSixZlibStreamInBase64) {
    std::string zipped;
    Util::ZipString("hello", zipped);
    EXPECT_EQ(zipped, "eJzLSM3JyQcABiwCFQ==");
    for (const std::string& text : {std::string("x"), std::string("<GameData />"), std::string(5000, 'q')}) {
        std::string z;
        Util::ZipString(text, z);
        // A level 6 stream starts with the bytes 78 9C, whose first twelve bits are "eJ" in
        // Base64. Level 9 starts with 78 DA and would give "eN", so the prefix pins the level as
        // well as the format.
        EXPECT_EQ(z.rfind("eJ", 0), 0u) << z;
        EXPECT_EQ(z.find_first_of("\r\n"), std::string::npos);
    }
}

TEST_F(PackedText, PacksAndUnpacksAnyTextUnchanged) {
    std::string large;
    // About 125 KB of rows with two-byte and three-byte characters and CRLF line ends. A step that
    // normalised line ends or cut a character would show up in the comparison.
    for (int i = 0; i < 3000; ++i) large += "<Row id=\"" + std::to_string(i) + "\" name=\"Ünïcødé ★\" />\r\n";
    for (const std::string& text :
         {std::string("a"), std::string("hello world"), std::string("Grüße, 世界! 🎮"), large}) {
        EXPECT_EQ(Util::UnpackText(Util::PackText(text, kKey), kKey), text);
        EXPECT_EQ(Util::DecryptData(Util::EncryptData(text, kKey), kKey), text);
    }
    // A cipher failure is logged and answered with an empty text, so a quiet log confirms that no
    // step of the round trips took that way out.
    EXPECT_FALSE(Log::Contains(Log::Level::Error, "ERROR"));
}

// Both functions return at once on empty input without clearing the output. A caller that reuses a
// string must reset it itself, or it reads the earlier value.
TEST_F(PackedText, EmptyTextLeavesTheResultAsTheCallerSetIt) {
    std::string result = "kept";
    Util::ZipString("", result);
    EXPECT_EQ(result, "kept");
    Util::UnZipString("", result);
    EXPECT_EQ(result, "kept");
}

TEST_F(PackedText, LengthWordMustNameAByteOfTheLastDataWord) {
    struct Case {
        std::uint32_t length;
        bool ok;
    };
    // With one data word, only lengths 1 to 4 end inside it. Length 0 needs no data word and 5
    // needs two. The largest value guards the arithmetic: rounded up to words as (n + 3) / 4 in 32
    // bits, it would wrap to 0.
    const Case cases[] = {{0, false}, {1, true}, {2, true}, {4, true}, {5, false}, {0xFFFFFFFFu, false}};
    for (const Case& c : cases) {
        std::vector<std::uint32_t> block = {0x64636261u /* "abcd" */, c.length};
        // Enciphering the words in place goes round EncryptData, so the length word can disagree
        // with the text before it.
        VornQel::Xxtea::EncipherWords(block, kKey);
        Log::ClearCaptured();
        const std::string plain = Util::DecryptData(Base64OfWords(block), kKey);
        if (c.ok) {
            // An accepted length cuts the padding off: length 2 answers "ab" although the word
            // holds four characters.
            EXPECT_EQ(plain, std::string("abcd").substr(0, c.length));
        } else {
            EXPECT_EQ(plain, "") << c.length;
            EXPECT_TRUE(Log::Contains(Log::Level::Error, "Utils.DecryptData() - ERROR!!! ")) << c.length;
        }
    }
}

TEST_F(PackedText, ALoneWordPassesTheCipherAndOnlyZeroIsValid) {
    struct Case {
        std::uint32_t word;
        bool ok;
    };
    // One word has no data word: its length must be 0, the empty text.
    const Case cases[] = {{0, true}, {1, false}, {4, false}, {0x44434241u /* "ABCD" */, false}};
    for (const Case& c : cases) {
        Log::ClearCaptured();
        // The word is not enciphered here. XXTEA mixes at least two words, so a single one comes
        // through as it stands and is then checked as a length.
        EXPECT_EQ(Util::DecryptData(Base64OfWords({c.word}), kKey), "") << c.word;
        // The valid case and the refused ones all answer an empty text; only the log tells them
        // apart.
        EXPECT_EQ(Log::Contains(Log::Level::Error, "Utils.DecryptData() - ERROR!!! "), !c.ok) << c.word;
    }
    Log::ClearCaptured();
    // An empty result from the cipher must also get through the decompression step, without an
    // exception or an error line.
    EXPECT_EQ(Util::UnpackText(Base64OfWords({0}), kKey), "");
    EXPECT_FALSE(Log::Contains(Log::Level::Error, "ERROR"));
}

TEST_F(PackedText, CipherFailuresLogTheirTraceAndAnswerEmpty) {
    const std::string secret = Util::EncryptData("secret plain text", kKey);
    struct Case {
        std::string text;
        std::string key;
        std::string trace;
    };
    // Each case gets one check further than a plain refusal: presence, Base64, whole words, length
    // word, UTF-8. For the wrong key, the 17 bytes of `secret` fill five data words, so only a
    // length of 17 to 20 would be accepted. The last case shows that EncryptData takes bytes that
    // are not UTF-8, while DecryptData refuses to return them.
    const Case cases[] = {
        {"", kKey, "empty text"},
        {"not*base64", kKey, "not Base64"},
        {"QUJD", kKey, "not a multiple of 4"},  // 3 bytes
        {"QUJDRA==", kKey, "out of range"},     // one word that is not the length 0
        {secret, "AnotherKey0001", "out of range"},
        {Util::EncryptData("\xFF\xFE\xFD", kKey), kKey, "not UTF-8"},
    };
    for (const Case& c : cases) {
        Log::ClearCaptured();
        EXPECT_EQ(Util::DecryptData(c.text, c.key), "") << c.trace;
        EXPECT_TRUE(Log::Contains(Log::Level::Error, "Utils.DecryptData() - ERROR!!! ")) << c.trace;
        EXPECT_TRUE(Log::Contains(c.trace)) << c.trace;
        // Neither the right key nor the wrong one may appear in a message, whichever check failed.
        EXPECT_TRUE(qeltest::NoLineContains(kKey) && qeltest::NoLineContains("AnotherKey0001"));
    }
    Log::ClearCaptured();
    EXPECT_EQ(Util::EncryptData("", kKey), "");
    EXPECT_EQ(Util::EncryptData("plain words", ""), "");
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "Utils.EncryptData() - ERROR!!! "));
    // The text that could not be enciphered must not be quoted in the error line either.
    EXPECT_TRUE(qeltest::NoLineContains("plain words"));
}

// Here a failure throws, where the cipher functions log and answer an empty text, so callers of
// the two layers need different handling.
TEST_F(PackedText, CompressionLayerFailuresReachTheCaller) {
    std::string zipped;
    Util::ZipString("a text long enough to be cut short", zipped);
    auto bytes = *engine::Base64Decode(zipped);
    // The last four bytes of a zlib stream are its checksum, so cutting six also removes the end
    // of the compressed data.
    bytes.resize(bytes.size() - 6);
    const std::string truncated = engine::Base64Encode(bytes);

    const std::string cases[] = {
        "@@@@",                                                // not Base64
        engine::Base64Encode(std::string("plain, not zlib")),  // no zlib header
        truncated,
        Base64OfZlib("\xC3\x28 broken UTF-8"),
        Base64OfZlib(std::string(Util::kMaxInflatedBytes + 1, ' ')),
    };
    for (const std::string& text : cases) {
        // The output is assigned only after every check has passed, so a caller that catches the
        // exception still has its old value.
        std::string result = "unchanged";
        EXPECT_THROW(Util::UnZipString(text, result), PackedTextError);
        EXPECT_EQ(result, "unchanged");
    }
    std::string exact;
    // The limit is inclusive: this size unpacks, while one byte more is among the failing cases
    // above. Spaces compress so well that the packed input stays small.
    Util::UnZipString(Base64OfZlib(std::string(Util::kMaxInflatedBytes, ' ')), exact);
    EXPECT_EQ(exact.size(), Util::kMaxInflatedBytes);
}

TEST(KillCounter, MaskingIsItsOwnInverse) {
    // Both orders are checked, so each function undoes the other. The two extreme values would
    // expose arithmetic that leaves the 32-bit range.
    for (std::int32_t x : {0, 1, -1, 12345, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(Util::EncryptInt(Util::DecryptInt(x)), x);
        EXPECT_EQ(Util::DecryptInt(Util::EncryptInt(x)), x);
    }
    EXPECT_NE(Util::EncryptInt(0), 0);
}
