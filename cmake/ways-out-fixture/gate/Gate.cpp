// Makes a local pass and hands it to request; this object ends when Passed() returns.
void Gate::Passed() {
    const engine::GrownUpPass pass;
    request(pass);
}
