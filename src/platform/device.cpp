/*
 * Asks SDL and the C library about the machine, and tunes the heap where glibc provides it.
 */
#include "platform/device.h"

#include <SDL.h>
#include <malloc.h>

#include <ctime>
#include <random>

#include "platform/owned.h"

namespace zentaqo {

std::string deviceLanguage() {
    const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    const std::string language = locales && locales->language ? locales->language : "";
    // A code of three letters, such as "fil", becomes "en" as well.
    return language.size() == 2 ? language : "en";
}

LocalDate localDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The day counts from 0, so 1 January is day 0.
    return {.year = 1900 + local.tm_year, .dayOfYear = local.tm_yday};
}

std::function<std::uint32_t()> unseededRandom() {
    return std::mt19937(std::random_device{}());
}

void returnFreedPictures() {
#ifdef __GLIBC__
    constexpr int mebibyte = 1 << 20;
    // An RGBA picture of 512 by 512 takes just 1 MiB, so from that size on each gets a mapping of
    // its own, which is unmapped when freed.
    mallopt(M_MMAP_THRESHOLD, mebibyte);
    mallopt(M_TRIM_THRESHOLD, 4 * mebibyte);
    mallopt(M_ARENA_MAX, 1);  // what the loader frees must serve the renderer, and the other way round
#endif
}

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace zentaqo
