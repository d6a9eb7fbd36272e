/*
 * Checks what the application object promises about its main loop: idle calls come at a cadence
 * and are not nested, and freeing and terminating wait for control to return to the loop. The
 * tests queue handlers on the fake pump, move the fake clock and call RunOnce by hand.
 */
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/form.h"
#include "support/fakes.h"

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override { InitPlatform(); }
  void TearDown() override { Application->OnIdle = nullptr; }
  FakeServices fakes;
};

TEST_F(ApplicationTest, IdleRunsAtItsCadenceOnlyFromTheMainLoop) {
  int idle = 0, idleInsideProcessing = 0;
  bool processing = false;
  Application->OnIdle = [&](TObject*, bool&) {
    ++idle;
    if (processing) ++idleInsideProcessing;
  };
  fakes.pump.After(5, [&] {
    processing = true;
    Application->ProcessMessages();  // a handler that pumps never reaches the idle handler
    processing = false;
  });
  // The counter may already stand above zero, so only its growth is compared.
  const int before = Application->IdleCalls();
  for (int i = 0; i < 40; ++i) Application->RunOnce();
  EXPECT_EQ(idleInsideProcessing, 0);
  EXPECT_EQ(Application->IdleCalls() - before, idle);
  // Each idle call is followed by a wait of one cadence on the fake clock.
  EXPECT_GE(idle, 15);
  EXPECT_LE(idle, 21);
}

TEST_F(ApplicationTest, IdleIsNotReenteredFromANestedLoop) {
  int depth = 0, maxDepth = 0;
  Application->OnIdle = [&](TObject*, bool&) {
    ++depth;
    maxDepth = std::max(maxDepth, depth);
    // Makes another idle call due, so that only the guard against re-entry can hold it back in the
    // nested round.
    fakes.clock.Advance(50);
    Application->RunOnce();  // e.g. the loop of a modal question
    --depth;
  };
  for (int i = 0; i < 5; ++i) Application->RunOnce();
  EXPECT_EQ(maxDepth, 1);
}

TEST_F(ApplicationTest, FreeingWaitsUntilControlIsBackInTheMainLoop) {
  struct Probe : TComponent {
    Probe(TComponent* owner, bool& f) : TComponent(owner), freed(f) {}
    ~Probe() override { freed = true; }
    bool& freed;
  };
  // Starts as true, so the test also fails if the handler never runs.
  bool freed = false, freedInsideHandler = true;
  auto* probe = new Probe(Application, freed);
  fakes.pump.After(1, [&] {
    Application->FreeLater(probe);
    Application->ProcessMessages();
    freedInsideHandler = freed;
  });
  fakes.clock.Advance(2);
  Application->RunOnce();
  EXPECT_FALSE(freedInsideHandler);
  EXPECT_TRUE(freed);
}

TEST_F(ApplicationTest, TerminateTakesEffectBackInTheMainLoop) {
  int after = 0;
  Application->OnIdle = nullptr;
  // A separate object, so that the shared Application is not left terminated.
  TApplication app;
  fakes.pump.After(1, [&] {
    app.Terminate();
    ++after;  // the handler runs to its end
  });
  fakes.clock.Advance(2);
  EXPECT_FALSE(app.RunOnce());
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(app.Terminated());
}
