#include "platform/history/HistoryStore.h"

#include "platform/history/SqlHistoryStore.h"

namespace tavmeli {

HistoryStoreOpening openHistoryStore(const HistoryLocation& location) {
    auto store = std::make_unique<SqlHistoryStore>(location);
    if (!store->problem().isEmpty()) {
        return {nullptr, store->problem()};
    }
    return {std::move(store), {}};
}

}  // namespace tavmeli
