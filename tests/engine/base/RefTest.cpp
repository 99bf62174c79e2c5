/*
 * Checks reference counting through objects that count their own destruction, then the ordered
 * dictionary and the text conversions. The autorelease pool and the death counter are shared by
 * the tests, so the counting tests drain the pool and zero the counter before creating anything.
 * After that, a changed counter shows the moment an object really died.
 */
#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/base/String.h"

namespace {

class Probe : public eng::Ref {
public:
    explicit Probe(int* deaths = nullptr) : m_deaths(deaths) {}
    ~Probe() override { if (m_deaths) ++*m_deaths; }
    // Hands back the flag given to createAutoreleased, so a test can choose whether creation
    // succeeds.
    bool init(bool succeed) { return succeed; }

private:
    int* m_deaths;
};

struct CountingProbe : Probe {
    // Static, so deaths can still be read once the objects are gone.
    static int deaths;
    CountingProbe() : Probe(&deaths) {}
};
int CountingProbe::deaths = 0;

TEST(Ref, AutoreleasedObjectDiesAtDrainUnlessRetained) {
    eng::AutoreleasePool::shared().drain();
    CountingProbe::deaths = 0;
    CountingProbe* kept = eng::createAutoreleased<CountingProbe>(true);
    CountingProbe* dropped = eng::createAutoreleased<CountingProbe>(true);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(dropped, nullptr);
    // Adds a second reference before the drain. The drain then drops the pool's reference from
    // both objects: dropped dies, while kept goes from 2 to 1.
    eng::RefPtr<CountingProbe> owner(kept);
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(CountingProbe::deaths, 1);
    EXPECT_EQ(kept->referenceCount(), 1u);
    owner.reset();
    EXPECT_EQ(CountingProbe::deaths, 2);
}

TEST(Ref, FailedInitDeletesAndYieldsNothing) {
    eng::AutoreleasePool::shared().drain();
    CountingProbe::deaths = 0;
    EXPECT_EQ(eng::createAutoreleased<CountingProbe>(false), nullptr);
    // Counted without a drain: a failed init deletes the object at once, and it never stays in the
    // pool.
    EXPECT_EQ(CountingProbe::deaths, 1);
    EXPECT_EQ(eng::AutoreleasePool::shared().size(), 0u);
}

TEST(Ref, ContainersKeepWhatTheyHoldAlive) {
    eng::AutoreleasePool::shared().drain();
    CountingProbe::deaths = 0;
    eng::RefPtr<eng::Dictionary> dict(eng::Dictionary::create());
    eng::RefPtr<eng::Array> list(eng::Array::create());
    dict->setObject(eng::createAutoreleased<CountingProbe>(true), "probe");
    // The same object now sits in both containers, so after the drain it takes two removals to
    // destroy it.
    list->addObject(dict->objectForKey("probe"));
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(CountingProbe::deaths, 0);
    dict->removeObjectForKey("probe");
    EXPECT_EQ(CountingProbe::deaths, 0);
    list->removeAllObjects();
    EXPECT_EQ(CountingProbe::deaths, 1);
}

TEST(Dictionary, KeepsInsertionOrderAndReplacesInPlace) {
    eng::RefPtr<eng::Dictionary> dict(eng::Dictionary::create());
    dict->setString("1", "b");
    dict->setString("2", "a");
    dict->setString("3", "b");
    dict->setString("4", "c");
    dict->removeObjectForKey("a");
    // Setting "b" again changes its value from "1" to "3" but keeps its first place, and removing
    // "a" closes the gap.
    EXPECT_EQ(dict->allKeys(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(dict->stringForKey("b"), "3");
    EXPECT_EQ(dict->stringForKey("c"), "4");
    EXPECT_EQ(dict->stringForKey("missing"), "");
    eng::AutoreleasePool::shared().drain();
}

// Numbers are read from the front of the text, so "12px" gives 12 and "abc" gives 0. As a bool,
// lower-case "true" counts although its number is 0, while "True" does not.
TEST(String, ConvertsLikeAtoiAndAtof) {
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
        bool asBool;
    };
    const Case cases[] = {
        {"2.7", 2, 2.7f, true}, {"-50", -50, -50.0f, true}, {"", 0, 0.0f, false},
        {"abc", 0, 0.0f, false}, {"12px", 12, 12.0f, true}, {"true", 0, 0.0f, true},
        {"True", 0, 0.0f, false}, {"0", 0, 0.0f, false},
    };
    for (const Case& c : cases) {
        eng::RefPtr<eng::String> text(eng::String::create(c.text));
        EXPECT_EQ(text->intValue(), c.asInt) << c.text;
        EXPECT_FLOAT_EQ(text->floatValue(), c.asFloat) << c.text;
        EXPECT_EQ(text->boolValue(), c.asBool) << c.text;
    }
    eng::AutoreleasePool::shared().drain();
}

}  // namespace
