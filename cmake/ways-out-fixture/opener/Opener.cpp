// The one place that starts programs.
bool OpenUrl(const engine::GrownUpPass&, const std::string& url) {
    return SpawnDetached({"xdg-open", url});
}
