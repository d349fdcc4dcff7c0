// The twelve language variants, by the index that the settings store keeps.
#pragma once

#include <string>
#include <string_view>

namespace zentaqo {

inline constexpr int languageCount = 12;

/// The stored index; English until one is stored.
int currentLanguage();
/// English for a code that no variant claims.
int languageForDevice(std::string_view twoLetterCode);

/// An index out of range shows English pictures and speaks Vietnamese.
std::string pictureCodeForLanguage(int index);
std::string titleCodeForLanguage(int index);
std::string soundFolderForLanguage(int index);

/// Whether the index takes the Vietnamese version of what exists in Vietnamese and in English.
bool isVietnameseLanguage(int index);

/// The folder of the spoken numbers, with its closing slash.
std::string voiceFolder(int index);
std::string spokenNumber(int index, int number);

}  // namespace zentaqo
