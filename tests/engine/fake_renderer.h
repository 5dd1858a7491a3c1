#pragma once
// A renderer that draws nothing: it measures every text as one fixed size, returns blank
// images of the asked size and remembers what it was asked to do.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

struct FakeRenderer : engine::Renderer {
    void renderFrame(const engine::DrawList&, engine::Size) override {}
    std::optional<engine::Image> renderToImage(const engine::DrawList& list, engine::Size canvas,
                                               int width, int height) override {
        capturedCommands = list.size();
        capturedCanvas = canvas;
        if (!canCapture)
            return std::nullopt;
        return engine::Image{
            width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))};
    }
    bool savePng(const engine::Image&, const std::filesystem::path& path) override {
        savedTo.push_back(path);
        return canSave;
    }
    std::optional<engine::Size> measureText(const std::vector<engine::TextLine>& lines,
                                            float) override {
        measuredLines = lines;
        measuredWith = lines.empty() || lines[0].empty() ? "" : lines[0][0].font;
        return measured;
    }
    void invalidate() override {}

    std::optional<engine::Size> measured = engine::Size{123, 45};
    bool canCapture = true, canSave = true;
    std::filesystem::path measuredWith;  // the first run's font
    std::vector<engine::TextLine> measuredLines;
    std::size_t capturedCommands = 0;
    engine::Size capturedCanvas;
    std::vector<std::filesystem::path> savedTo;
};
