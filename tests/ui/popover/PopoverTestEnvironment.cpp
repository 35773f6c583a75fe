#include "ui/EnglishTexts.h"

namespace {

const auto* const kEnglish = ::testing::AddGlobalTestEnvironment(new EnglishTexts);

} // namespace
