// Component types by name in a program linked like `game`: the same libraries in the same link group,
// and no component class named here, so a type is known by name only if a registration function lists
// it. The source tree is scanned for every ENGINE_COMPONENT declaration in the folders built into the
// game, so a new component that no registration lists fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Type.h"
#include "engine/testing/TestEngine.h"
#include "app/RegisterGameTypes.h"

namespace {

namespace fs = std::filesystem;

struct Declaration {
    std::string name;
    std::string where;  // file:line, relative to the source folder
};

// The text with comments blanked out (line breaks kept, so line numbers stay right); string and
// character literals are kept as they are.
std::string WithoutComments(std::string text) {
    enum class In { Code, LineComment, BlockComment, Literal } in = In::Code;
    char quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (in == In::Code) {
            if (c == '/' && (next == '/' || next == '*')) {
                in = next == '/' ? In::LineComment : In::BlockComment;
                text[i] = text[i + 1] = ' ';
                ++i;
            } else if (c == '"' || c == '\'') {
                in = In::Literal;
                quote = c;
            }
        } else if (in == In::Literal) {
            if (c == '\\')
                ++i;
            else if (c == quote || c == '\n')
                in = In::Code;
        } else if (c == '\n') {
            if (in == In::LineComment) in = In::Code;
        } else if (in == In::BlockComment && c == '*' && next == '/') {
            text[i] = text[i + 1] = ' ';
            ++i;
            in = In::Code;
        } else {
            text[i] = ' ';
        }
    }
    return text;
}

// Every ENGINE_COMPONENT(Name, Base) in the C++ sources of one folder, outside comments and
// preprocessor lines (the macro's own definition).
void ScanFolder(const fs::path& root, const fs::path& folder, std::vector<Declaration>& out) {
    static const std::regex kDeclaration(R"(\bENGINE_COMPONENT\s*\(\s*([A-Za-z_]\w*)\s*,)");
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file()) continue;
        const std::string ext = path.extension().string();
        if (ext != ".h" && ext != ".hpp" && ext != ".cpp") continue;
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        std::istringstream lines(WithoutComments(text.str()));
        std::string line;
        bool inDirective = false;
        for (int number = 1; std::getline(lines, line); ++number) {
            const size_t first = line.find_first_not_of(" \t");
            const bool skip = inDirective || (first != std::string::npos && line[first] == '#');
            inDirective = skip && !line.empty() && line.back() == '\\';
            if (skip || line.find("ENGINE_COMPONENT") == std::string::npos) continue;
            for (std::sregex_iterator m(line.begin(), line.end(), kDeclaration), end; m != end; ++m)
                out.push_back({(*m)[1], fs::relative(path, root).string() + ":" + std::to_string(number)});
        }
    }
}

// The folders built into the game, as the build lists them: the engine's and each subsystem's.
std::vector<std::string> ComponentFolders() {
    std::vector<std::string> folders;
    std::stringstream list(GAME_COMPONENT_FOLDERS);
    for (std::string folder; std::getline(list, folder, ',');) folders.push_back(folder);
    return folders;
}

const std::vector<Declaration>& Declarations() {
    static const std::vector<Declaration> all = [] {
        std::vector<Declaration> found;
        const fs::path root(GAME_SOURCE_DIR);
        for (const std::string& folder : ComponentFolders())
            if (fs::is_directory(root / folder)) ScanFolder(root, root / folder, found);
        return found;
    }();
    return all;
}

TEST(RegisteredTypes, TheScanFindsTheEngineAndGameComponents) {
    // A scan that finds nothing would let every check below pass.
    size_t engine = 0, game = 0;
    for (const Declaration& d : Declarations()) (d.where.rfind("engine/", 0) == 0 ? engine : game)++;
    EXPECT_GT(engine, 0u) << "no component declared under " << GAME_SOURCE_DIR << "/engine";
    EXPECT_GT(game, 0u) << "no component declared in the game folders " << GAME_COMPONENT_FOLDERS;
}

TEST(RegisteredTypes, EveryDeclaredComponentIsKnownByName) {
    game::RegisterTypes();
    std::string missing;
    for (const Declaration& d : Declarations())
        if (!engine::TypeInfo::ByName(d.name)) missing += "\n  " + d.name + " (" + d.where + ")";
    EXPECT_TRUE(missing.empty()) << "declared but unknown by name after game::RegisterTypes(); add them to their "
                                    "folder's registration function:"
                                 << missing;
}

TEST(RegisteredTypes, EachComponentNameIsDeclaredOnce) {
    // Two classes of one name would share one entry by name: scene data naming it gets either.
    std::map<std::string, std::vector<std::string>> places;
    for (const Declaration& d : Declarations()) places[d.name].push_back(d.where);
    for (const auto& [name, where] : places) {
        std::string list;
        for (const std::string& w : where) list += " " + w;
        EXPECT_EQ(where.size(), 1u) << name << " is declared more than once:" << list;
    }
}

TEST(RegisteredTypes, RegisteringAgainChangesNothing) {
    game::RegisterTypes();
    const std::vector<const engine::TypeInfo*> before = engine::TypeInfo::All();
    game::RegisterTypes();
    EXPECT_EQ(engine::TypeInfo::All(), before);
}

TEST(RegisteredTypes, EveryKnownTypeIsMadeByNameOnASceneObject) {
    engine::TestEngine t;
    game::RegisterTypes();
    const engine::TypeInfo* transform = engine::TypeInfo::ByName("Transform");
    ASSERT_NE(transform, nullptr);
    size_t made = 0;
    for (const engine::TypeInfo* type : engine::TypeInfo::All()) {
        const std::string& name = type->name;
        EXPECT_EQ(engine::TypeInfo::ByName(name), type) << name;
        // Abstract types are known by name (GetComponent finds what derives from them) but have no
        // factory; an object's transform comes with the object.
        if (!type->factory || type->IsA(*transform)) continue;
        engine::GameObject* g = engine::GameObject::CreateUI("made by name " + name);
        engine::Component* c = g->AddComponent(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->Type().name, name);
        EXPECT_EQ(&c->Type(), type) << name;
        ++made;
    }
    EXPECT_GT(made, 0u);
    t.StepFrames(3);
}

}  // namespace
