// Hands OpenUrl a pass it constructs itself, not the one its caller gave.
void Forged(const engine::GrownUpPass& given) {
    engine::GrownUpPass pass;
    OpenUrl(pass, "https://example.org");
}
