#pragma once
// Analytics on a desktop: each event becomes one JSON line in a file of the
// player's data folder, {"time": ..., "name": ..., "value": ...}; broken UTF-8
// in a name or value is replaced, so every line stays valid JSON. Nothing is sent anywhere.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class AnalyticsLog {
  public:
    static constexpr std::string_view fileName = "analytics.jsonl";

    explicit AnalyticsLog(std::filesystem::path file);

    // An event without a value has "value": null. False (and logged) when
    // the line could not be written.
    bool append(std::string_view name, std::optional<std::string_view> value);

    const std::filesystem::path& file() const { return path; }

  private:
    std::filesystem::path path;
};
