#pragma once
// The `tree` command's listing read back into objects, for tests that drive the real binary by
// what is on the screen: where each object is, what it is made of and whether it can be used.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct ListedObject {
    std::string path;
    int x = 0, y = 0, w = 0, h = 0;  // screen rectangle, top-left origin
    std::vector<std::string> components;
    bool active = true;
    bool hidden = false;  // faded out by its UI groups
    bool interactable = true;

    bool Has(const std::string& component) const {
        for (const std::string& c : components)
            if (c.find(component) != std::string::npos) return true;
        return false;
    }
    /// Active and not faded out: a player can see it.
    bool Shown() const { return active && !hidden; }
    bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

/// One object per line of `text`; lines that are not object lines (log echo) are skipped.
inline std::vector<ListedObject> ParseTree(const std::string& text) {
    std::vector<ListedObject> objects;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t open = line.find(" [");
        const size_t close = line.find(']', open == std::string::npos ? 0 : open);
        if (open == std::string::npos || close == std::string::npos) continue;
        ListedObject o;
        o.path = line.substr(0, open);
        std::istringstream rect(line.substr(open + 2, close - open - 2));
        if (!(rect >> o.x >> o.y >> o.w >> o.h)) continue;
        const size_t quote = line.find('"', close);
        std::istringstream words(
            line.substr(close + 1, quote == std::string::npos ? std::string::npos : quote - close - 1));
        std::string word, flag;
        while (words >> word) {
            if (word.front() != '(') {
                o.components.push_back(word);
                continue;
            }
            flag = word;
            if (word == "(not" && words >> word) flag += " " + word;  // "(not interactable)"
            o.active = o.active && flag != "(inactive)";
            o.hidden = o.hidden || flag == "(hidden)";
            o.interactable = o.interactable && flag != "(not interactable)";
        }
        objects.push_back(std::move(o));
    }
    return objects;
}

/// The object with exactly this path, if listed.
inline const ListedObject* FindListed(const std::vector<ListedObject>& objects, const std::string& path) {
    for (const ListedObject& o : objects)
        if (o.path == path) return &o;
    return nullptr;
}

}  // namespace testing_support
