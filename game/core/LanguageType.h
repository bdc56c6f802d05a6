#pragma once

// The language choice kept in the player record.
enum class LanguageType { Chinese = 0, English = 1 };
