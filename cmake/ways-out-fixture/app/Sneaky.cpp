// Starts xdg-open through std::system, so neither OpenUrl nor a pass is involved.
void Sneaky() {
    std::system("xdg-open https://example.org");
}
