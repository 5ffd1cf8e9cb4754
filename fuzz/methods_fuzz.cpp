// Arbitrary bytes as the four field texts, split at NUL bytes, through every
// method and the patterns. A crash, a sanitizer report or a result that is
// not a shown figure is a finding.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "methods/methods.h"

namespace {

std::vector<std::string_view> fieldTexts(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes{reinterpret_cast<const char*>(data), size};
  std::vector<std::string_view> texts;
  for (int i = 0; i < 4; ++i) {
    auto end = bytes.find('\0');
    texts.push_back(bytes.substr(0, end));
    bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
  }
  return texts;
}

void checkShown(const nomorika::Outcome& outcome) {
  if (!outcome) return;
  for (const auto& text : *outcome) {
    if (nomorika::renderPattern(std::string_view{text}, nomorika::resultPattern) != text) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto f = fieldTexts(data, size);
  checkShown(nomorika::calcEqualInstallment(f[0], f[1], f[2], f[3]));
  checkShown(nomorika::calcEqualPrincipal(f[0], f[2], f[3]));
  checkShown(nomorika::calcAddOn(f[0], f[1], f[2], f[3]));
  for (auto pattern : {nomorika::resultPattern, nomorika::amountFieldPattern, nomorika::termFieldPattern}) {
    auto once = nomorika::renderPattern(f[0], pattern);
    if (nomorika::renderPattern(std::string_view{once}, pattern) != once) std::abort();
  }
  return 0;
}
