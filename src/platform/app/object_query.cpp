#include "platform/app/object_query.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "platform/app/application.h"

namespace engine {

namespace {

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(path);
    while (std::getline(in, part, '/'))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

/// Does the chain of names from the root to an object match the pattern parts?
bool Matches(const std::vector<std::string>& names, size_t n, const std::vector<std::string>& pattern, size_t p) {
    if (p == pattern.size()) return n == names.size();
    if (pattern[p] == "**") {
        for (size_t skip = n; skip <= names.size(); ++skip)
            if (Matches(names, skip, pattern, p + 1)) return true;
        return false;
    }
    if (n == names.size()) return false;
    if (pattern[p] != "*" && pattern[p] != names[n]) return false;
    return Matches(names, n + 1, pattern, p + 1);
}

std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

}  // namespace

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* p = object.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

SceneObject* FindObjectByPath(Application& app, const std::string& pattern) {
    const std::vector<std::string> parts = SplitPath(pattern);
    if (parts.empty()) return nullptr;
    SceneObject* found = nullptr;
    std::vector<std::string> names;
    app.GetWorld().ForEachObject([&](SceneObject& o, int depth) {
        names.resize(static_cast<size_t>(depth));
        names.push_back(o.Name());
        if (!found && o.ActiveInHierarchy() && Matches(names, 0, parts, 0)) found = &o;
    });
    return found;
}

std::string DescribeTree(Application& app) {
    std::ostringstream out;
    app.GetWorld().ForEachObject([&](SceneObject& o, int) {
        const Rect r = app.ScreenRectOf(o);
        out << PathOf(o) << " [" << std::lround(r.x) << ' ' << std::lround(r.y) << ' ' << std::lround(r.w) << ' '
            << std::lround(r.h) << ']';
        std::string text;
        bool hasText = false;
        for (size_t i = 0; i < o.ComponentCount(); ++i) {
            const Component& c = o.ComponentAt(i);
            out << ' ' << c.TypeName();
            if (auto t = c.InspectText(); t && !hasText) {
                text = *t;
                hasText = true;
            }
        }
        if (!o.ActiveInHierarchy()) out << " (inactive)";
        if (hasText) out << ' ' << Quote(text);
        out << '\n';
    });
    return out.str();
}

}  // namespace engine
