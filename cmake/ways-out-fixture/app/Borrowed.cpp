// Calls OpenUrl inside the callback, because the pass is a parameter that exists only there.
void Borrowed() {
    engine::GrownUpPassForTests::With([](const engine::GrownUpPass& pass) { OpenUrl(pass, ""); });
}
