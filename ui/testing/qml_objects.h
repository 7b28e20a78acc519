#pragma once

// The objects of QML source as the convention checks read it (ui/qml_conventions_test.cpp and
// ui/qml_control_conventions_test.cpp): each object's type, line, parent and own text, which
// properties it sets, and what the tree's own components are made of, without running QML. Test
// code only.

#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::ui::testing {

// Whether `pattern` is found in `text`, given words one of which `text` holds wherever the
// pattern matches: std::regex, slow as it is in the sanitizer build, runs only on the texts that
// hold one, a few of the lines of the views.
inline bool matches(const std::string& text, const std::regex& pattern,
                    const std::vector<std::string_view>& needles) {
    const std::string_view view(text);
    for (std::string_view needle : needles)
        if (view.find(needle) != std::string_view::npos)
            return std::regex_search(text, pattern);
    return false;
}

// One object of a QML file: its type, the line it starts on, the object it is declared in, and
// its own text (what stands directly inside its braces, nested objects left out).
struct QmlObject {
    std::string type;
    int line = 0;
    int parent = -1;
    std::string own;
    // The name an inline `component Name: Type {` declares; empty for other objects.
    std::string componentName;
};

// The objects of a QML source, in the order they begin; the first is the file's root.
inline std::vector<QmlObject> qmlObjects(const std::string& source) {
    static const std::regex objectStart(
        R"re((?:^|[\s;:{])(?:component\s+([A-Z]\w*)\s*:\s*)?([A-Z][\w]*(?:\.[A-Z][\w]*)*)\s*$)re");
    std::vector<QmlObject> objects;
    // Each open brace: the object it opens, or -1 for a block of code.
    std::vector<int> open;
    std::string pending;  // the text since the last brace or statement end, to name what opens
    int line = 1;
    const auto current = [&]() -> QmlObject* {
        return !open.empty() && open.back() >= 0 ? &objects[open.back()] : nullptr;
    };
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '\n')
            ++line;
        if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            while (i < source.size() && source[i] != '\n')
                ++i;
            --i;
            continue;
        }
        if (c == '"' || c == '\'' || c == '`') {
            const std::size_t start = i;
            for (++i; i < source.size() && source[i] != c; ++i) {
                if (source[i] == '\\')
                    ++i;
                else if (source[i] == '\n')
                    ++line;
            }
            if (QmlObject* object = current())
                object->own += source.substr(start, i - start + 1);
            pending += "\"\"";
            continue;
        }
        if (c == '{') {
            std::smatch match;
            const int parent = open.empty() ? -1 : open.back();
            if (parent != -1 || open.empty()) {
                if (std::regex_search(pending, match, objectStart)) {
                    objects.push_back({match[2].str(), line, parent, "", match[1].str()});
                    open.push_back(static_cast<int>(objects.size()) - 1);
                    pending.clear();
                    continue;
                }
            }
            open.push_back(-1);
            pending.clear();
            continue;
        }
        if (c == '}') {
            if (!open.empty())
                open.pop_back();
            pending.clear();
            if (QmlObject* object = current())
                object->own += '\n';
            continue;
        }
        if (open.empty() || open.back() >= 0) {
            if (QmlObject* object = current())
                object->own += c;
        }
        if (c == ';' || c == '\n') {
            // A statement ends, but a type alone on its line may still open an object below.
            static const std::regex loneType(R"(\s*[A-Z][\w.]*\s*)");
            if (c == ';' || !std::regex_match(pending, loneType))
                pending.clear();
            else
                pending += ' ';
        } else {
            pending += c;
        }
    }
    return objects;
}

inline bool sets(const QmlObject& object, const std::string& property) {
    static std::map<std::string, std::regex> patterns;
    auto pattern = patterns.find(property);
    if (pattern == patterns.end()) {
        std::string escaped = std::regex_replace(property, std::regex(R"(\.)"), R"(\.)");
        pattern =
            patterns.emplace(property, std::regex(R"((^|[\s;{]))" + escaped + R"(\s*:)")).first;
    }
    return matches(object.own, pattern->second, {property});
}

inline bool ignoredForAssistiveTools(const QmlObject& object) {
    static const std::regex ignored(R"(Accessible\.ignored\s*:\s*true)");
    return matches(object.own, ignored, {"Accessible.ignored"});
}

// What the tree's own components are: the type each one is made of, and whether its root names
// itself (a use need not then).
struct Components {
    std::map<std::string, std::string> baseOf;
    std::set<std::string> namesItself;
    std::set<std::string> pressesItself;
    // Text fields whose root names its bound, or takes no input.
    std::set<std::string> boundsItself;

    bool presses(const std::string& type) const { return somewhereIn(type, pressesItself); }

    // The Qt type `type` comes down to through the tree's own components.
    std::string qtTypeOf(std::string type) const {
        for (int depth = 0; depth < 16; ++depth) {
            const auto base = baseOf.find(type);
            if (base == baseOf.end())
                return type;
            type = base->second;
        }
        return type;
    }
    bool named(const std::string& type) const { return somewhereIn(type, namesItself); }

    // Whether `type` or a component it is made of, through the tree's own components, is in
    // `set`.
    bool somewhereIn(std::string type, const std::set<std::string>& set) const {
        for (int depth = 0; depth < 16; ++depth) {
            if (set.contains(type))
                return true;
            const auto base = baseOf.find(type);
            if (base == baseOf.end())
                return false;
            type = base->second;
        }
        return false;
    }
};

inline void addComponents(Components& components, const std::string& fileStem,
                          const std::vector<QmlObject>& objects) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const QmlObject& object = objects[i];
        const std::string name = i == 0 ? fileStem : object.componentName;
        if (name.empty())
            continue;
        components.baseOf[name] = object.type;
        if (sets(object, "Accessible.name") || ignoredForAssistiveTools(object))
            components.namesItself.insert(name);
        if (sets(object, "Accessible.onPressAction") || sets(object, "Accessible.onToggleAction"))
            components.pressesItself.insert(name);
        static const std::regex readOnly(R"(readOnly\s*:\s*true)");
        if (sets(object, "TextBound.length") || matches(object.own, readOnly, {"readOnly"}))
            components.boundsItself.insert(name);
    }
}

}  // namespace korvane::ui::testing
