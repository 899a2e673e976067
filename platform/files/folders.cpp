/*
 * Reads folders and takes paths apart. filesIn(), foldersIn() and requireReadable() all go through
 * namesIn(), each with its own filter, and get sorted names or an Error. The path functions work
 * on the text alone and do not look at the disk, except for currentFolder().
 */
#include "platform/files/folders.h"

#include "platform/error.h"

#include <algorithm>
#include <compare>
#include <functional>

namespace kesmo::files {
namespace {

namespace fs = std::filesystem;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// ASCII only: what the other bytes mean depends on an encoding that we do not know.
unsigned char folded(char c) {
    // Unsigned, so that bytes above 127 sort after the ASCII ones even where char is signed.
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

bool isHidden(std::string_view name) {
    return name.starts_with('.');
}

bool matches(std::string_view name, std::string_view pattern) {
    // Drops the "*": "*.mp3" leaves ".mp3", which "Song.MP3" ends in. An empty pattern would make
    // substr() throw.
    const std::string_view ending = pattern.substr(1);
    return name.size() >= ending.size() &&
           std::ranges::equal(name.substr(name.size() - ending.size()), ending, {}, folded, folded);
}

// Takes the leading digits off `text` and gives them without their leading zeros.
std::string_view takeNumber(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    // For "000" the search finds nothing and min() gives the size instead, so zero becomes an
    // empty number, which is shorter than all others.
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

// Letters compare without their case, and runs of digits by their value, however long.
std::strong_ordering compareNaturally(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        auto order = folded(a.front()) <=> folded(b.front());
        if (isDigit(a.front()) && isDigit(b.front())) {
            const std::string_view first = takeNumber(a);
            const std::string_view second = takeNumber(b);
            // Without leading zeros, the number with more digits is the greater, so nothing is
            // converted and nothing can overflow. "Track 9" comes before "Track 10" because 1
            // digit is less than 2.
            order = std::pair(first.size(), first) <=> std::pair(second.size(), second);
        } else {
            a.remove_prefix(1);
            b.remove_prefix(1);
        }
        if (std::is_neq(order)) {
            return order;
        }
    }
    // At least one text is used up here, so the one with something left comes later: "Song" before
    // "Song 2".
    return a.size() <=> b.size();
}

template <class Filter>
std::vector<std::string> namesIn(const std::string& folder, Filter admits) {
    std::vector<std::string> names;
    try {
        // A folder that can be listed but not entered would give names that cannot be opened.
        for (const fs::directory_entry& entry : fs::directory_iterator(join(folder, "."))) {
            std::string name = entry.path().filename().string();
            if (admits(entry, name)) {
                names.push_back(std::move(name));
            }
        }
    } catch (const fs::filesystem_error& failure) {
        // A failure halfway through the listing lands here too, so the caller never gets a partial
        // list.
        throw Error("Cannot read the folder " + folder + ": " + failure.code().message());
    }
    std::ranges::sort(names, [](const std::string& a, const std::string& b) {
        const auto order = compareNaturally(a, b);
        // "01.mp3" and "1.mp3" compare as equal above. Falling back on their bytes keeps the
        // result independent of the order in which the folder yields them.
        return std::is_eq(order) ? a < b : std::is_lt(order);
    });
    return names;
}

} // namespace

std::string join(std::string_view folder, std::string_view name, char separator) {
    std::string path(folder);
    if (!path.ends_with(separator)) {
        path += separator;
    }
    return path += name;
}

std::string nameOf(const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    return name.empty() ? path : name;
}

std::string folderOf(const std::string& path) {
    return fs::path(path).parent_path().string();
}

bool isWithin(const std::string& path, const std::string& folder) {
    // Both sides end in a separator, so /music2 does not count as lying within /music, but /music
    // does lie within itself.
    return join(path, "").starts_with(join(folder, ""));
}

std::vector<std::string> wayDown(const std::string& top, const std::string& folder) {
    std::vector<std::string> way{top};
    for (const fs::path& step : fs::path(folder).lexically_relative(top)) {
        // If both folders are the same, the relative path is ".", and the way is just `top`. From
        // /home to /home/a/b it is /home, /home/a, /home/a/b.
        if (step != ".") {
            way.push_back(join(way.back(), step.string()));
        }
    }
    return way;
}

std::string currentFolder() {
    std::error_code failure;
    const fs::path folder = fs::current_path(failure);
    return failure ? "/" : folder.string();
}

void requireReadable(const std::string& folder) {
    // Admits no name: the call is made for the Error that namesIn() throws.
    namesIn(folder, [](const fs::directory_entry&, std::string_view) { return false; });
}

std::vector<std::string> filesIn(const std::string& folder, std::string_view pattern) {
    return namesIn(folder, [pattern](const fs::directory_entry& entry, std::string_view name) {
        std::error_code brokenLink;
        // With an error code to fill, a link to nowhere counts as no file instead of throwing and
        // ending the whole listing.
        return !isHidden(name) && matches(name, pattern) && entry.is_regular_file(brokenLink);
    });
}

std::vector<std::string> foldersIn(const std::string& folder) {
    auto names = namesIn(folder, [](const fs::directory_entry& entry, std::string_view) {
        std::error_code brokenLink;
        return entry.is_directory(brokenLink);
    });
    // Stable, so both groups keep their natural order: .a, B, .c, D becomes B, D, .a, .c.
    std::stable_partition(names.begin(), names.end(), std::not_fn(isHidden));
    return names;
}

} // namespace kesmo::files
