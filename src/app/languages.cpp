/*
 * Maps a stored language index to the codes from which picture, title and voice paths are built,
 * and a device's language code to such an index. The lookups share one table, and the bounds check
 * in front of it lets a bad index fall back to a fixed entry.
 */
#include "app/languages.h"

#include <array>

#include "app/settings.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

struct Language {
    const char* pictureCode;
    const char* titleCode;
    const char* soundFolder;
    std::string_view deviceCode;  ///< empty: never chosen by the device
};

// A row's position is the index kept in the settings, so moving a row changes the language of
// players who have already stored one.
constexpr std::array<Language, languageCount> languages{{
    {"en", "en", "en", ""},
    {"pt", "pt", "bp", "pt"},
    {"fr", "fr", "fr", "fr"},
    {"de", "de", "ge", "de"},
    {"jp", "en", "jp", "ja"},
    {"ko", "en", "ko", "ko"},
    {"ru", "ru", "ru", "ru"},
    {"vn", "vn", "vn", "vi"},
    {"vnb", "vn", "vnb", ""},
    {"es", "es", "sp", "es"},
    {"sc", "en", "sc", "zh"},
    {"tc", "en", "tc", ""},
}};

constexpr Language unknownLanguage{"en", "en", "vn", ""};

const Language& languageAt(int index) {
    return index >= 0 && index < languageCount ? languages[index] : unknownLanguage;
}

}  // namespace

int currentLanguage() {
    return settings().getInt(keys::language, 0);
}

// "zh" gives 10. "en" matches no row and falls through to 0; an empty code stops at row 0, so the
// later rows with an empty code are never returned.
int languageForDevice(std::string_view twoLetterCode) {
    for (int index = 0; index < languageCount; ++index) {
        if (languages[index].deviceCode == twoLetterCode) return index;
    }
    return 0;
}

std::string pictureCodeForLanguage(int index) {
    return languageAt(index).pictureCode;
}

std::string titleCodeForLanguage(int index) {
    return languageAt(index).titleCode;
}

std::string soundFolderForLanguage(int index) {
    return languageAt(index).soundFolder;
}

// These are the positions of the "vn" and "vnb" rows above and must move with them.
bool isVietnameseLanguage(int index) {
    return index == 7 || index == 8;
}

std::string voiceFolder(int index) {
    return concat("res/snd/lang/", soundFolderForLanguage(index), "/");
}

std::string spokenNumber(int index, int number) {
    return concat(voiceFolder(index), number, ".mp3");
}

}  // namespace zentaqo
