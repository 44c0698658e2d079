#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/curl/WebAddress.h"
#include "tests/window/TransferFixture.h"

namespace leafund {
namespace {

class WebAddressTest : public testing::Test {
 protected:
  // What is fetched for the address, or "none".
  std::string read(const std::string& text) const {
    const auto address = WebAddress::read(curl, text);
    return address ? address->text() : "none";
  }
  std::string target(const std::string& from, const std::string& location) const {
    const auto address = WebAddress::read(curl, from)->target(curl, location);
    return address ? address->text() : "none";
  }

  const CurlLibrary curl{"libcurl.so.4"};
};

TEST_F(WebAddressTest, AnAddressNamesAHostBehindTwoSlashes) {
  for (const char* text : {"", "foo", "/path", "//host/x", "http:", "http:x", "http:/x", "http://",
                           "http:///x", "https:x", "http://?x", "http://:80/", "http://a b/"}) {
    EXPECT_EQ(read(text), "none") << text;
  }
}

TEST_F(WebAddressTest, OnlyHttpAndHttpsAreWebAddresses) {
  EXPECT_EQ(read("http://host/x"), "http://host/x");
  EXPECT_EQ(read("HTTPS://host/x"), "https://host/x");
  for (const char* text : {"file:///etc/passwd", "file://localhost/etc/passwd", "ftp://host/x",
                           "data:image/gif;base64,R0lGODlhAQABAAAAACw=", "qrc:/x", "smb://host/x",
                           "gopher://host/x", "dict://host/x"}) {
    EXPECT_EQ(read(text), "none") << text;
  }
}

TEST_F(WebAddressTest, APortBeyond65535IsNone) {
  EXPECT_EQ(read("http://127.0.0.1:65535/"), "http://127.0.0.1:65535/");
  // The last one is 18081 to whoever counts in 64 bits.
  for (const char* text : {"http://127.0.0.1:65536/", "http://127.0.0.1:99999/",
                           "http://127.0.0.1:18446744073709569697/"}) {
    EXPECT_EQ(read(text), "none") << text;
  }
}

TEST_F(WebAddressTest, NoNamePasswordOrFragmentIsLeft) {
  EXPECT_EQ(read("http://wren:secret@host/x#part"), "http://host/x");
  EXPECT_EQ(target("http://host/", "http://wren@other/x#part"), "http://other/x");
}

TEST_F(WebAddressTest, TheOriginIsTheSchemeTheHostAndThePort) {
  const auto origin = [this](const char* text) { return WebAddress::read(curl, text)->origin(); };

  EXPECT_EQ(origin("http://Host/x?y"), "http://host:80");
  EXPECT_EQ(origin("http://host:80/z"), "http://host:80");
  EXPECT_EQ(origin("https://host"), "https://host:443");
  EXPECT_EQ(origin("https://[::1]:8080/"), "https://[::1]:8080");
}

// The merging and the dots of RFC 3986, 5.2.
TEST_F(WebAddressTest, ARedirectIsResolvedAsAReference) {
  const std::vector<std::pair<const char*, const char*>> table{
      {"https://other/x", "https://other/x"},
      {"//other/x", "http://other/x"},
      {"leaf", "http://host/a/b/leaf"},
      {"./leaf", "http://host/a/b/leaf"},
      {"leaf/", "http://host/a/b/leaf/"},
      {"/leaf", "http://host/leaf"},
      {"?other", "http://host/a/b/c?other"},
      {"leaf?x=/y", "http://host/a/b/leaf?x=/y"},
      {".", "http://host/a/b/"},
      {"..", "http://host/a/"},
      {"../leaf", "http://host/a/leaf"},
      {"../..", "http://host/"},
      {"../../leaf", "http://host/leaf"},
      {"../../../leaf", "http://host/leaf"},
      {"/./leaf", "http://host/leaf"},
      {"/../leaf", "http://host/leaf"},
      {"./../leaf", "http://host/a/leaf"},
      {"./leaf/.", "http://host/a/b/leaf/"},
      {"x/./leaf", "http://host/a/b/x/leaf"},
      {"x/../leaf", "http://host/a/b/leaf"},
      {"leaf.", "http://host/a/b/leaf."},
      {"#part", "http://host/a/b/c?q=/r"},
  };
  for (const auto& [location, expected] : table) {
    EXPECT_EQ(target("http://host/a/b/c?q=/r", location), expected) << location;
  }
}

TEST_F(WebAddressTest, ARedirectIsMendedAsBrowsersMendIt) {
  const std::vector<std::pair<const char*, const char*>> table{
      {"/a leaf", "http://host/a%20leaf"},
      {"\\a\\leaf", "http://host/a/leaf"},
      {"http:\\\\other\\leaf", "http://other/leaf"},
      {"\\\\other\\leaf", "http://other/leaf"},
      {"/leaf?a\\b c", "http://host/leaf?a\\b%20c"},
      {"/l\xC3\xA4ub", "http://host/l%C3%A4ub"},
      {"/le\taf", "http://host/leaf"},
      {"/100%", "http://host/100%"},
  };
  for (const auto& [location, expected] : table) {
    EXPECT_EQ(target("http://host/x", location), expected) << location;
  }
}

TEST_F(WebAddressTest, ARedirectLeadsOnlyToAWebAddress) {
  for (const char* location : {"file:///etc/passwd", "ftp://host/", "data:,x", "http://", "http:x",
                               "///x", "http://a b/", "http://host:65536/", "javascript:x"}) {
    EXPECT_EQ(target("http://host/x", location), "none") << location;
  }
}

TEST_F(CurlTransferTest, ARedirectWithABlankOrABackslashIsFollowed) {
  server_.serve("/a%20leaf", answers::ok("blank"));
  server_.serve("/a/leaf", answers::ok("backslash"));

  EXPECT_TRUE(answered(answers::redirect("  /a leaf\t")).isResponse(200, "blank"));
  EXPECT_TRUE(answered(answers::redirect("\\a\\leaf")).isResponse(200, "backslash"));
}

TEST_F(CurlTransferTest, APortThatWouldWrapAroundToTheServersIsAnError) {
  const std::string served = server_.serve("/picture", answers::ok("bytes"));
  const auto port = std::stoull(served.substr(served.rfind(':') + 1));
  CurlTransfer transfer;

  for (const unsigned long long wraps : {1ULL << 16, 1ULL << 32}) {
    const std::string url = "http://127.0.0.1:" + std::to_string(wraps + port) + "/picture";
    EXPECT_TRUE(fetched(transfer, url).isError()) << url;
  }
  // 2 to the 64th and the port.
  const std::string beyond = "1844674407370" + std::to_string(9551616 + port);
  EXPECT_TRUE(fetched(transfer, "http://127.0.0.1:" + beyond + "/picture").isError());
  EXPECT_TRUE(server_.requests().empty());
}

}  // namespace
}  // namespace leafund
