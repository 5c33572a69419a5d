// Keys the code asks the catalog for, and the text assets the dialogs read, must
// resolve to real files of the right kind.

#include <gtest/gtest.h>

#include <string>

#include "content/ContentFiles.h"

namespace {

using content::Json;
using content::LoadJson;

TEST(ContentAssets, AliasTablesAreFlatObjectsOfKeys) {
    for (const char* table : {"maingame/cfgs/resQueue", "maingame/cfgs/resManual"}) {
        SCOPED_TRACE(table);
        Json aliases;
        ASSERT_NO_THROW(aliases = LoadJson(table));
        ASSERT_TRUE(aliases.is_object());
        for (const auto& [alias, key] : aliases.items()) {
            ASSERT_TRUE(key.is_string()) << alias;
        }
    }
}

TEST(ContentAssets, AgreementTextsAreArraysOfParagraphs) {
    for (const char* text : {"maingame/cfgs/vek_yinsi", "maingame/cfgs/vek_userAgreement"}) {
        SCOPED_TRACE(text);
        Json paragraphs;
        ASSERT_NO_THROW(paragraphs = LoadJson(text));
        ASSERT_TRUE(paragraphs.is_array());
        EXPECT_GE(paragraphs.size(), 3u);
        for (const Json& p : paragraphs) {
            ASSERT_TRUE(p.is_string());
            EXPECT_FALSE(p.get<std::string>().empty());
        }
    }
}

}  // namespace
