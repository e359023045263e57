/*
 * Checks the recording by replaying it into text, one line per call, and comparing that with the
 * expected lines. Each replay also empties the recording, so one test can go through several
 * rounds with the same object. Together the tests cover the order and copying of the data, what a
 * clear drops and keeps, the texture list, and null arrays.
 */
#include "engine/host/DrawRecording.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace engine {
namespace {

// The calls a replay hands on, one line each.
std::string Replayed(DrawRecording& recording) {
    // Only the red byte of a vertex colour is printed. A vertex given no colour shows 255, the
    // default of Vertex2D.
    std::ostringstream out;
    recording.Replay([&](const DrawRecording::Call& call) {
        switch (call.kind) {
            case DrawRecording::Kind::Clear:
                out << "clear " << int(call.clear.r) << "," << int(call.clear.g) << ","
                    << int(call.clear.b) << "," << int(call.clear.a) << "\n";
                break;
            case DrawRecording::Kind::Clip:
                if (call.clip)
                    out << "clip " << call.clip->x << " " << call.clip->y << " " << call.clip->width
                        << "x" << call.clip->height << "\n";
                else
                    out << "clip off\n";
                break;
            case DrawRecording::Kind::Triangles:
                out << "triangles " << call.texture << ":";
                for (const Vertex2D& v : call.vertices)
                    out << " (" << v.x << " " << v.y << " " << v.u << " " << v.v << " "
                        << int(v.color.r) << ")";
                out << " /";
                for (int i : call.indices) out << " " << i;
                out << "\n";
                break;
        }
    });
    return out.str();
}

TEST(DrawRecording, ReplaysEveryCallInOrderWithCopiesOfItsData) {
    DrawRecording recording;
    Vertex2D v[3] = {{1, 2, 0, 0, {9, 0, 0, 255}}, {3, 4, 1, 0}, {5, 6, 0.5f, 1}};
    int indices[3] = {0, 1, 2};
    recording.Clear({1, 2, 3, 4});
    recording.Clip(IntRect{5, 6, 7, 8});
    recording.Triangles(7, v, 3, indices, 3);
    // The first triangles call must still show x = 1 and index 0; the second, recorded after this,
    // shows 100 and 2.
    v[0].x = 100;  // the caller reuses its arrays
    indices[0] = 2;
    recording.Clip(std::nullopt);
    // Counts smaller than the arrays: just the first two vertices and one index may be recorded.
    recording.Triangles(0, v, 2, indices, 1);
    EXPECT_EQ(Replayed(recording),
              "clear 1,2,3,4\n"
              "clip 5 6 7x8\n"
              "triangles 7: (1 2 0 0 9) (3 4 1 0 255) (5 6 0.5 1 255) / 0 1 2\n"
              "clip off\n"
              "triangles 0: (100 2 0 0 9) (3 4 1 0 255) / 2\n");
    EXPECT_TRUE(recording.empty());
    // The first replay reset the recording, so a second hands on nothing.
    EXPECT_EQ(Replayed(recording), "");
}

TEST(DrawRecording, AClearDropsTheDrawingBeforeItButNotTheClipInForce) {
    DrawRecording recording;
    const Vertex2D v[1] = {{1, 1, 0, 0}};
    const int indices[1] = {0};
    recording.Clear({0, 0, 0, 255});
    recording.Triangles(3, v, 1, indices, 1);
    recording.Clear({10, 20, 30, 255});
    recording.Triangles(4, v, 1, indices, 1);
    // Texture 3 was drawn before the second clear and went with it; texture 4 came after.
    EXPECT_FALSE(recording.Uses(3));
    EXPECT_TRUE(recording.Uses(4));
    EXPECT_EQ(Replayed(recording), "clear 10,20,30,255\ntriangles 4: (1 1 0 0 255) / 0\n");

    // The replay above left the recording empty, so this round starts afresh. Of the two clips
    // only the later one is in force at the clear, and it comes out ahead of the clear.
    recording.Clip(IntRect{1, 2, 3, 4});
    recording.Triangles(3, v, 1, indices, 1);
    recording.Clip(IntRect{5, 6, 7, 8});
    recording.Clear({1, 1, 1, 255});
    EXPECT_EQ(Replayed(recording), "clip 5 6 7x8\nclear 1,1,1,255\n");
}

TEST(DrawRecording, KnowsWhichTexturesItsCallsUseUntilReplayedOrReset) {
    DrawRecording recording;
    const Vertex2D v[1] = {};
    const int indices[1] = {0};
    recording.Triangles(0, v, 1, indices, 1);
    recording.Triangles(5, v, 1, indices, 1);
    // The same texture again: one listing serves both calls.
    recording.Triangles(5, v, 1, indices, 1);
    EXPECT_FALSE(recording.Uses(0));  // "no texture" is nothing to wait for
    EXPECT_TRUE(recording.Uses(5));
    EXPECT_FALSE(recording.Uses(6));
    Replayed(recording);
    EXPECT_FALSE(recording.Uses(5));
    recording.Triangles(6, v, 1, indices, 1);
    recording.Reset();
    EXPECT_FALSE(recording.Uses(6));
    EXPECT_TRUE(recording.empty());
}

TEST(DrawRecording, KeepsNoDataForMissingArrays) {
    DrawRecording recording;
    // Counts of 4 and 6 with null arrays: the call is replayed with its texture, but with empty
    // spans.
    recording.Triangles(2, nullptr, 4, nullptr, 6);
    EXPECT_EQ(Replayed(recording), "triangles 2: /\n");
}

}  // namespace
}  // namespace engine
