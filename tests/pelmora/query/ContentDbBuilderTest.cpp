// The content database builder: same bytes from the same sources, and no output from faulty ones.
#include "contentdb/ContentDbBuilder.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// The path macro and the literal are joined by the compiler, so the macro must expand to a string
// literal.
const std::string schema = PELMORA_SOURCE_DIR "/assets/db/schema.sql";
const std::string fixture = PELMORA_TEST_DATA_DIR "/pelmora/query/fixture.sql";

// Binary mode keeps the bytes unchanged for comparison. A file that cannot be opened reads as an
// empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string writeFile(const QTemporaryDir& dir, const std::string& name, const std::string& text) {
    const std::string path = dir.path().toStdString() + "/" + name;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(ContentDbBuilderTest, SameSourcesGiveTheSameBytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string outputs[2];
    // Each pass uses a new builder and another file name, so neither the path nor leftover state
    // may influence the bytes.
    for (int i = 0; i < 2; ++i) {
        outputs[i] = dir.path().toStdString() + "/out" + std::to_string(i) + ".sqlite";
        pelmora::ContentDbBuilder builder;
        ASSERT_TRUE(builder.load(schema)) << builder.error();
        ASSERT_TRUE(builder.load(fixture)) << builder.error();
        ASSERT_TRUE(builder.write(outputs[i])) << builder.error();
    }
    const std::string first = readAll(outputs[0]);
    // Two unreadable files would both read as empty and compare equal; the size check rules that
    // out.
    EXPECT_GT(first.size(), 4096u);
    // rfind() with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(first.rfind("SQLite format 3", 0), 0u);
    EXPECT_TRUE(first == readAll(outputs[1]));
    EXPECT_FALSE(std::filesystem::exists(outputs[0] + ".tmp"));
}

TEST(ContentDbBuilderTest, FaultySourcesFailWithTheirPlaceAndLeaveNoOutput) {
    struct Case {
        const char* what;
        const char* source;
        // False for a fault that shows only in write(): a row may refer to one loaded later, so
        // references are judged at the end.
        bool failsOnLoad;
        const char* expected; // part of the error text
    };
    const Case cases[] = {
        {"syntax error", "INSERT INTO tbTipoReceita VALUES (1, 'Doce');\n\nINSER INTO x;\n", true,
         "bad.sql:3:"},
        {"missing column", "-- comment\nINSERT INTO tbTipoReceita (nm) VALUES ('x');\n", true, "bad.sql:2:"},
        {"check constraint",
         "INSERT INTO tbTipoReceita VALUES (1, 'Doce');\n"
         "INSERT INTO tbCategoria (cd_categoria, dc_categoria, fg_ativo) VALUES (1, 'a', 'X');\n",
         true, "bad.sql:2:"},
        {"text where a number belongs",
         "INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml) VALUES (1, 'a', 'um', 4);\n",
         true, "bad.sql:1:"},
        {"own transaction", "COMMIT;\n", true, "COMMIT is not allowed"},
        {"missing referenced row",
         "INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, cd_categoria)"
         " VALUES (1, 'a', 1.0, 4.0, 77);\n",
         false, "tbProduto rowid 1 refers to a missing row of tbCategoria"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string bad = writeFile(dir, "bad.sql", c.source);
        const std::string output = dir.path().toStdString() + "/vrk.sqlite";
        pelmora::ContentDbBuilder builder;
        ASSERT_TRUE(builder.load(schema)) << builder.error();
        const bool loaded = builder.load(bad);
        EXPECT_EQ(loaded, !c.failsOnLoad) << c.what;
        if (loaded) {
            EXPECT_FALSE(builder.write(output)) << c.what;
        }
        EXPECT_NE(builder.error().find(c.expected), std::string::npos) << c.what << ": " << builder.error();
        // Holds for both kinds of case: a failed load() has written nothing, and a failed write()
        // leaves neither the database nor its .tmp file.
        EXPECT_FALSE(std::filesystem::exists(output)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(output + ".tmp")) << c.what;
    }
}

} // namespace
