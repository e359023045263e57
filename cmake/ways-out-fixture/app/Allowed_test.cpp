// Calls OpenUrl with the pass With() lends its callback, then SpawnDetached, which is given no
// pass.
TEST(Opener, Opens) {
    engine::GrownUpPassForTests::With([](const engine::GrownUpPass& pass) { OpenUrl(pass, ""); });
    SpawnDetached({"true"});
}
