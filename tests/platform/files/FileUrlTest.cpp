/*
 * Checks the conversion between file URLs and local paths in both directions, judged on the path's
 * bytes as ToAnsi gives them. A table of URLs drives LocalPathOfUrl. An empty host, localhost, no
 * authority or a capital scheme yields the path with its percent escapes undone. Another host or
 * scheme, a fragment, a query, a relative path, a missing path or an escaped NUL yields nothing.
 * Two further tests split a uri-list body into its URLs and send paths out through FileUrlOfPath
 * and back.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/files/AnsiText.h"
#include "platform/files/FileUrl.h"

using namespace velto;

// File URLs as drags carry them: local paths come back with every byte,
// anything that names no local file comes back as nothing.

namespace {

// An empty pathBytes means the URL must give no path at all; a value holds the exact bytes
// expected, which need not be valid UTF-8.
struct UrlCase {
  const char* name;
  QByteArray url;
  std::optional<QByteArray> pathBytes;
};

void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.name; }

class FileUrlPath : public ::testing::TestWithParam<UrlCase> {};

}  // namespace

TEST_P(FileUrlPath, GivesTheLocalPathsBytesOrNothing) {
  const UrlCase& c = GetParam();
  const std::optional<QString> path = LocalPathOfUrl(c.url);
  // Presence is compared first, so a wrongly accepted or refused URL fails here before any bytes
  // are compared.
  ASSERT_EQ(path.has_value(), c.pathBytes.has_value());
  if (path) {
    EXPECT_EQ(ToAnsi(*path), *c.pathBytes);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileUrlPath,
    ::testing::Values(
        UrlCase{"EmptyHost", "file:///tmp/report.doc", QByteArray("/tmp/report.doc")},
        UrlCase{"Localhost", "file://localhost/tmp/a", QByteArray("/tmp/a")},
        UrlCase{"NoAuthority", "file:/tmp/a", QByteArray("/tmp/a")},
        UrlCase{"SchemeInCapitals", "FILE:///tmp/a", QByteArray("/tmp/a")},
        UrlCase{"EscapedSpaceAndUtf8", "file:///tmp/my%20r%C3%A9sum%C3%A9.pdf",
                QByteArray("/tmp/my r\xC3\xA9sum\xC3\xA9.pdf")},
        UrlCase{"BytesThatAreNotUtf8", "file:///tmp/%AC%FF.bin", QByteArray("/tmp/\xAC\xFF.bin")},
        UrlCase{"EscapedHashAndQuestionMark", "file:///tmp/a%23b%3F", QByteArray("/tmp/a#b?")},
        UrlCase{"OtherHost", "file://server/share/a", std::nullopt},
        UrlCase{"OtherScheme", "sftp://server/home/a", std::nullopt},
        UrlCase{"Web", "https://example.org/a.iso", std::nullopt},
        UrlCase{"Fragment", "file:///tmp/a#b", std::nullopt},
        UrlCase{"Query", "file:///tmp/a?b", std::nullopt},
        UrlCase{"RelativePath", "file:tmp/a", std::nullopt},
        UrlCase{"HostWithoutPath", "file://localhost", std::nullopt},
        UrlCase{"EscapedNul", "file:///tmp/a%00b", std::nullopt}),
    [](const ::testing::TestParamInfo<UrlCase>& info) { return std::string(info.param.name); });

TEST(FileUrlList, SkipsCommentsAndBlankLinesAndTakesBothLineEnds) {
  const QByteArray list = "# from a file manager\r\nfile:///tmp/a\r\n\r\nfile:///tmp/b\n";
  EXPECT_EQ(UriListUrls(list), QByteArrayList({"file:///tmp/a", "file:///tmp/b"}));
}

// The second path holds a space, '#', '?' and '%', so FileUrlOfPath has to escape them; left bare,
// '#' and '?' would read back as a fragment and a query, which the table shows are refused.
TEST(FileUrlList, APathGoesOutAndComesBackWithItsBytes) {
  for (const QByteArray& bytes : {QByteArray("/tmp/plain.txt"), QByteArray("/tmp/a b#c?d%e"),
                                 QByteArray("/tmp/\xAC\xFF/r\xC3\xA9sum\xC3\xA9")}) {
    const QString path = FromAnsi(bytes.constData());
    const QByteArray url = FileUrlOfPath(path);
    const std::optional<QString> back = LocalPathOfUrl(url);
    ASSERT_TRUE(back) << url.constData();
    EXPECT_EQ(ToAnsi(*back), bytes) << url.constData();
  }
}
