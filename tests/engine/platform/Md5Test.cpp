/*
 * Compares the MD5 digest, written as lower-case hex, with known results for texts from empty up
 * to 80 bytes.
 */
#include <gtest/gtest.h>

#include "engine/platform/Md5.h"

// The 80 digits do not fit one 64-byte MD5 block, so that case also covers carrying the state from
// one block into the next.
TEST(Md5Hex, KnownVectors) {
    // RFC 1321's test suite, plus a UTF-8 text.
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"channel=WX", "f4688c59ed61fe9e39efa62bc4cbfad3"},
        {"周", "a657f46f5bb00961adfae80d12e41b3d"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(eng::Md5Hex(in), out) << in;
}
