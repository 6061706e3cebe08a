/*
 * Spawns object trees from the JSON templates in the test data folder and checks the resulting
 * objects, their components and the log. The fixture points Resources at that folder, registers
 * Probe under its type name and collects log lines, so a test can check both what was built and
 * what was complained about. Resource root, template cache and log sink are static state and are
 * reset after each test.
 */
#include "tests/support/EngineHarness.h"

#include "engine/core/Log.h"
#include "engine/input/BoxCollider.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/io/TemplateFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Records what loading gave it and whether loading came before OnCreate. The initial "unset" and
// -1 differ from the fallbacks "default" and 0 in Load, so a Probe that was never loaded can be
// told from one whose fields were missing or wrong.
class Probe : public Component {
public:
    std::string label = "unset";
    int count = -1;
    Object* target = nullptr;
    Color tint;
    bool loadedBeforeCreate = false;
    bool created = false;

    void Load(const TemplateFields& f) override
    {
        label = f.String("label", "default");
        count = f.Int("count", 0);
        target = f.ObjectAt("target");
        tint = f.GetColor("tint", Color::White());
    }

protected:
    void OnCreate() override
    {
        created = true;
        loadedBeforeCreate = label != "unset";
    }
};

class Templates : public testing::Test {
protected:
    void SetUp() override
    {
        m_oldRoot = Resources::Root();
        Resources::SetRoot(std::string(THREEMATCH_TEST_DATA) + "/engine");
        // Templates cached under another root would otherwise answer for the same path.
        Template::ClearCache();
        Template::Register<Probe>("Probe");
        Log::SetSink([this](Log::Level, const std::string& m) { lines.push_back(m); });
    }
    void TearDown() override
    {
        // The sink captures this fixture, so it has to go before the fixture does.
        Log::SetSink(nullptr);
        Template::ClearCache();
        Resources::SetRoot(m_oldRoot);
    }
    bool Logged(const std::string& part) const
    {
        for (auto& l : lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }

    EngineHarness h;
    std::vector<std::string> lines;

private:
    std::filesystem::path m_oldRoot;
};

} // namespace

TEST_F(Templates, BuildsTheTreeAndLoadsFieldsBeforeAnyHook)
{
    Object& parent = h.Create("windows");
    Object* root = Template::Spawn("ui/sample_window", &parent);
    ASSERT_NE(root, nullptr);
    // A valid template must build without a single complaint.
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(root->Name(), "sample_window");
    EXPECT_EQ(root->Parent(), &parent);
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(root->GetTransform().LocalScale(), (Vec3{2, 2, 2}));

    Probe* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "hello");
    EXPECT_EQ(probe->count, 3);
    // The target field is a path in the template, resolved to the spawned object itself, so the
    // whole tree has to exist before fields are loaded.
    EXPECT_EQ(probe->target, root->Find("Body/Button"));
    // Alpha comes from an 8-bit channel: 128 / 255 is about 0.502, not exactly one half.
    EXPECT_NEAR(probe->tint.a, 128 / 255.0f, 1e-4f);
    EXPECT_TRUE(probe->created);
    EXPECT_TRUE(probe->loadedBeforeCreate);

    Object* body = root->FindChild("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Layer(), 5);
    EXPECT_EQ(body->GetTransform().LocalEuler(), (Vec3{0, 180, 0}));
    BoxCollider* box = root->Find("Body/Button")->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Size(), (Vec3{2, 1, 0}));
    EXPECT_TRUE(box->IsActive());

    Object* hidden = root->Find("Body/Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->ActiveSelf());
    // An inactive object has its fields loaded but its OnCreate held back.
    EXPECT_FALSE(hidden->GetComponent<Probe>()->created);
    EXPECT_EQ(hidden->GetComponent<Probe>()->label, "asleep");

    // Equal pointers show that the second lookup came from the cache; spawning from it still makes
    // a separate tree.
    EXPECT_EQ(Template::Find("ui/sample_window"), Template::Find("ui/sample_window"));
    Object* second = Template::Spawn("ui/sample_window");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, root);
    EXPECT_EQ(second->Parent(), nullptr);
}

TEST_F(Templates, MissingOrBrokenTemplatesGiveNoneAndALogLine)
{
    struct Case {
        const char* path;
        const char* logged;
    };
    const Case cases[] = {{"ui/no_such_window", "not found"}, {"broken", "not valid JSON"}, {"../secrets", "secrets"}};
    for (const Case& c : cases) {
        lines.clear();
        std::size_t before = h.Engine().ObjectCount();
        EXPECT_EQ(Template::Spawn(c.path), nullptr) << c.path;
        EXPECT_TRUE(Logged(c.logged)) << c.path;
        // A failed spawn must leave no half-built objects behind.
        EXPECT_EQ(h.Engine().ObjectCount(), before);
    }
}

TEST_F(Templates, UnknownTypesAndWrongFieldsAreLoggedAndTheRestStillBuilds)
{
    Object* root = Template::Spawn("odd_fields");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(Logged("unknown component type 'NoSuchThing'"));
    EXPECT_TRUE(Logged("'label'"));
    EXPECT_TRUE(Logged("'count'"));
    EXPECT_TRUE(Logged("Nowhere"));
    Probe* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "default");
    EXPECT_EQ(probe->count, 0);
    // The path to "Nowhere" is logged and the pointer stays null, while the component itself is
    // kept.
    EXPECT_EQ(probe->target, nullptr);
}
