/*
 * Builds property lists as plain text from the inside out: each entry comes back as a string, and
 * dictionary() and document() wrap entries that are already joined.
 */
#include "bake/plist.h"

#include "bake/text.h"

namespace zentaqo::bake::plist {
namespace {

std::string escaped(const std::string& value) {
    // Ampersands go first: the other way round, the ampersand written for a "<" would itself be
    // escaped.
    return replaced(replaced(value, "&", "&amp;"), "<", "&lt;");
}

std::string entry(const std::string& key, const std::string& element) {
    return fmt::format("<key>{}</key>{}\n", escaped(key), element);
}

}  // namespace

std::string text(const std::string& key, const std::string& value) {
    return entry(key, fmt::format("<string>{}</string>", escaped(value)));
}

std::string real(const std::string& key, double value) {
    // At most six significant digits, so 0.12345678 is written as 0.123457.
    return entry(key, fmt::format("<real>{:g}</real>", value));
}

std::string integer(const std::string& key, int value) {
    return entry(key, fmt::format("<integer>{}</integer>", value));
}

std::string flag(const std::string& key, bool value) {
    return entry(key, value ? "<true/>" : "<false/>");
}

std::string dictionary(const std::string& key, const std::string& entries) {
    // The entries are markup by now, so only the key is escaped.
    return entry(key, fmt::format("<dict>\n{}</dict>", entries));
}

std::string document(const std::string& entries) {
    return fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n{}</dict></plist>\n",
        entries);
}

}  // namespace zentaqo::bake::plist
