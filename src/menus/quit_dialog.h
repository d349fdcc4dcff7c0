// The main menu's question "Quit Game?", with its review, cancel and exit buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"

namespace zentaqo {

class QuitDialog : public Node {
public:
    /// `answered` runs at the tap on a button; the dialog then shrinks away before it acts.
    QuitDialog(Size view, bool vietnamese, std::function<void()> answered);

private:
    struct Answer {
        std::string picture;  ///< without ".png"
        Vec2 position;
        const char* sound = nullptr;
        std::function<void()> act = [] {};
    };

    void addButton(const Answer& answer);
    void close(const Answer& answer);

    std::function<void()> answered;
};

}  // namespace zentaqo
