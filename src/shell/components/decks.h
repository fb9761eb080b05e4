#pragma once

#include <string>

#include "shell/component.h"

namespace zidu {

// Requests to put the owned item with this key into its deck, or to take it out.
struct SelectEmoteInShop : CoreComponent<Unique, DestroyAtCleanup> {
    std::string value;
};
struct SelectChatInShop : CoreComponent<Unique, DestroyAtCleanup> {
    std::string value;
};
struct RemoveEmoteInShop : CoreComponent<Unique, DestroyAtCleanup> {
    std::string value;
};
struct RemoveChatInShop : CoreComponent<Unique, DestroyAtCleanup> {
    std::string value;
};

// The slot that the player emptied. A slot that is taken over is never empty.
struct RemoveEmoteFromDeck : CoreComponent<Unique, AnyAdded, DestroyAtCleanup> {
    int value = 0;
};
struct RemoveChatFromDeck : CoreComponent<Unique, AnyAdded, DestroyAtCleanup> {
    int value = 0;
};

}  // namespace zidu
