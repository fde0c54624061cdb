#include "platform/app/object_query.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/ui_group.h"

namespace engine {

namespace {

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

/// What the UI groups above an active object make of it: a menu faded out stays active, so a
/// driving program could not tell it from one on screen without this.
void DescribeGroupState(const SceneObject& object, std::ostringstream& out) {
    if (UiGroup::EffectiveAlpha(object) <= 0) out << " (hidden)";
    if (!UiGroup::EffectiveInteractable(object)) out << " (not interactable)";
}

}  // namespace

PathPattern::PathPattern(const std::string& pattern) {
    std::string part;
    std::istringstream in(pattern);
    while (std::getline(in, part, '/'))
        if (!part.empty()) parts.push_back(part);
}

// One pass over the names with the set of pattern positions reached so far, so a pattern full of
// "**" stays linear in its length instead of trying every way to split the names.
bool PathPattern::Matches(const std::vector<std::string>& names) const {
    std::vector<char> reached(parts.size() + 1, 0), next(parts.size() + 1, 0);
    const auto skipStars = [&](std::vector<char>& at) {
        for (size_t p = 0; p < parts.size(); ++p)
            if (at[p] && parts[p] == "**") at[p + 1] = 1;
    };
    reached[0] = 1;
    skipStars(reached);
    for (const std::string& name : names) {
        std::fill(next.begin(), next.end(), 0);
        for (size_t p = 0; p < parts.size(); ++p) {
            if (!reached[p]) continue;
            if (parts[p] == "**")
                next[p] = 1;  // "**" takes this name and may take more
            else if (parts[p] == "*" || parts[p] == name)
                next[p + 1] = 1;
        }
        skipStars(next);
        reached.swap(next);
    }
    return reached[parts.size()];
}

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* p = object.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

SceneObject* FindObjectByPath(Application& app, const std::string& pattern) {
    const PathPattern path(pattern);
    if (path.Empty()) return nullptr;
    SceneObject* found = nullptr;
    std::vector<std::string> names;
    app.GetWorld().ForEachObject([&](SceneObject& o, int depth) {
        names.resize(static_cast<size_t>(depth));
        names.push_back(o.Name());
        if (!found && o.ActiveInHierarchy() && path.Matches(names)) found = &o;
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
        if (!o.ActiveInHierarchy())
            out << " (inactive)";
        else
            DescribeGroupState(o, out);
        if (hasText) out << ' ' << Quote(text);
        out << '\n';
    });
    return out.str();
}

}  // namespace engine
