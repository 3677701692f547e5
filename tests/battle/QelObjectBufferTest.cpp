// The fixed pools: the circular search, growth and disposal.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/QelObject.h"
#include "battle/QelObjectBuffer.h"
#include "engine/testing/World.h"

using namespace VornQel;

namespace {

// Owns a set of inactive objects and a buffer over them. The buffer gets raw pointers, so the
// objects must outlive it: being declared first, they are released last.
struct Pool {
    Pool(int count) : buffer(count) {
        for (int i = 0; i < count; ++i) {
            objects.push_back(std::make_unique<QelObject>());
            objects.back()->Initialize(engine::SceneObject::Create("Slot" + std::to_string(i)));
            objects.back()->GetSceneObject()->SetActive(false);
            buffer.AddObj(objects.back().get());
        }
    }
    // Finds the index by pointer identity; -1 means the object is not from this pool.
    int Slot(const QelObject* o) const {
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i].get() == o) return static_cast<int>(i);
        return -1;
    }
    // Takes the next object and activates it, as a spawn does.
    int Take() {
        QelObject* o = buffer.GetObject();
        if (!o) return -1;
        o->GetSceneObject()->SetActive(true);
        return Slot(o);
    }

    std::vector<std::unique_ptr<QelObject>> objects;
    QelObjectBuffer buffer;
};

}  // namespace

TEST(QelObjectBuffer, HandsOutInTurnStartingAfterTheLastSlot) {
    engine::testing::World world;
    Pool pool(3);
    // The search starts one past the last slot handed out, and that mark begins at 0. Three slots
    // therefore come out as 1, 2, 0, and then all are active.
    EXPECT_EQ(pool.Take(), 1);
    EXPECT_EQ(pool.Take(), 2);
    EXPECT_EQ(pool.Take(), 0);
    EXPECT_EQ(pool.Take(), -1);

    pool.objects[1]->Destroy(false);
    EXPECT_EQ(pool.Take(), 1);

    // A slot whose scene side was ended counts as free.
    pool.objects[2]->Destroy(true);
    // Asks the buffer directly, since Take would go on to activate a scene object that has been
    // ended.
    EXPECT_EQ(pool.buffer.GetObject(), pool.objects[2].get());
}

TEST(QelObjectBuffer, GrowsUpToTheCapFromTheOtherPoolsFirstObjects) {
    engine::testing::World world;
    struct Case {
        int maxSize;
        int size;
    };
    // With a cap of 12, 8 own slots leave room for 4 more; -1 sets no cap, so all 10 arrive and
    // make 18.
    for (Case c : {Case{12, 12}, Case{-1, 18}}) {
        Pool own(8);
        Pool other(10);
        own.buffer.AddBuffer(other.buffer, c.maxSize);
        EXPECT_EQ(own.buffer.Size(), c.size);
        EXPECT_EQ(own.buffer.GetBuffer()[8], other.objects[0].get());
        EXPECT_EQ(own.buffer.GetBuffer()[static_cast<std::size_t>(c.size - 1)],
                  other.objects[static_cast<std::size_t>(c.size - 9)].get());
        EXPECT_EQ(other.buffer.Size(), 10);
        // A second pass does not look for duplicates: without a cap the same 10 are appended
        // again, 18 to 28.
        own.buffer.AddBuffer(other.buffer, c.maxSize);
        EXPECT_EQ(own.buffer.Size(), c.maxSize == -1 ? c.size + 10 : c.size);  // at the cap: nothing more
    }
}

TEST(QelObjectBuffer, ScenePoolsSkipWhatIsGoneAndDisposeEverything) {
    engine::testing::World world;
    SceneObjectBuffer pool(3);
    std::vector<engine::Ref<engine::SceneObject>> made;
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject* o = engine::SceneObject::Create("Fx" + std::to_string(i));
        o->SetActive(false);
        made.emplace_back(o);
        pool.AddObj(o);  // the fourth does not fit
    }
    EXPECT_EQ(pool.Size(), 3);
    engine::DestroyImmediate(made[1].Get());
    // The search would start at slot 1, but that object is gone. The mark moves on with each call,
    // even though nothing is activated in between.
    EXPECT_EQ(pool.GetObject(), made[2].Get());
    EXPECT_EQ(pool.GetObject(), made[0].Get());

    pool.Dispose();
    world.Step();
    EXPECT_EQ(pool.Size(), 0);
    EXPECT_FALSE(made[0]);
    // The refused object never belonged to the pool, so Dispose leaves it alone.
    EXPECT_TRUE(made[3]);
}

TEST(QelObjectBuffer, QueuePoolIgnoresASecondReturnOfOneObject) {
    engine::testing::World world;
    Buffer<int> pool;
    int a = 1, b = 2;
    engine::Log::StartCapture();
    pool.Recycle(&a);
    pool.Recycle(&a);
    pool.Recycle(&b);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "already in the pool"));
    engine::Log::StopCapture();
    // Objects come back in the order they were returned. Had the second return been queued, the
    // next call would give a again instead of b.
    EXPECT_EQ(pool.Obtain(), &a);
    EXPECT_EQ(pool.Obtain(), &b);
    EXPECT_EQ(pool.Obtain(), nullptr);
    pool.Recycle(&a);  // taken out, it may come back
    EXPECT_EQ(pool.Obtain(), &a);
}
