#pragma once

#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace app {

// One prompt set of a chat prompt resource: the prompts in the order they are shown, and
// the set's number, which is also its position in the resource's list.
struct LetsChatInteraction {
    std::vector<std::string> prompts;
    int id = 0;
};
ENGINE_JSON_RECORD(LetsChatInteraction, prompts, id)

// A chat prompt resource: {"interactions": [{"prompts": [...], "id": 0}, ...]}.
struct LetsChatInteractionList {
    std::vector<LetsChatInteraction> interactions;
};
ENGINE_JSON_RECORD(LetsChatInteractionList, interactions)

}  // namespace app
