// ObjectPool: chunks taken from the heap and given back with the pool.
#include "platform/scene/object_pool.hpp"

#include <new>

namespace hexisle {
namespace {
// Engine registry: constant-initialized, so it is destroyed after every dynamically made static
// (worlds included) and no object outlives it.
constinit ObjectPool gObjectPool;
}  // namespace

ObjectPool& ObjectPool::Objects() noexcept {
    return gObjectPool;
}

ObjectPool::~ObjectPool() {
    while (newest_) {
        Chunk* previous = newest_->previous;
        ::operator delete(static_cast<void*>(newest_));
        newest_ = previous;
    }
}

void ObjectPool::StartChunk() {
    // The unused tail of the old chunk is left as it is: at most one block of each chunk.
    auto* chunk = static_cast<Chunk*>(::operator new(kChunkBytes));
    chunk->previous = newest_;
    newest_ = chunk;
    next_ = reinterpret_cast<std::byte*>(chunk) + kGranule;
    end_ = reinterpret_cast<std::byte*>(chunk) + kChunkBytes;
}

}  // namespace hexisle
