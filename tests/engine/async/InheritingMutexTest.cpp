/*
 * Builds the mutex with functions that take the place of pthread_mutex_init, one refusing just the
 * priority-inheriting protocol and one refusing everything, and checks that the first still yields
 * a working lock while the second makes the constructor throw.
 */
#include "engine/async/InheritingMutex.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>

namespace plinth {
namespace {

/// As a kernel without priority-inheriting futexes answers.
int RefuseInheritance(pthread_mutex_t* mutex, const pthread_mutexattr_t* attributes) {
    // Null attributes leave this at PTHREAD_PRIO_NONE, so a plain initialisation goes through to
    // the real function.
    int protocol = PTHREAD_PRIO_NONE;
    if (attributes)
        pthread_mutexattr_getprotocol(attributes, &protocol);
    return protocol == PTHREAD_PRIO_INHERIT ? ENOTSUP : pthread_mutex_init(mutex, attributes);
}

int RefuseAll(pthread_mutex_t*, const pthread_mutexattr_t*) {
    return EAGAIN;
}

bool TakenByAnotherThread(InheritingMutex& mutex) {
    // The policy forces a second thread. A deferred call would run inside get() on the caller,
    // which may already hold the mutex, and try_lock by the owner is undefined for std::mutex-like
    // locks.
    return std::async(std::launch::async,
                      [&] {
                          const bool taken = mutex.try_lock();
                          if (taken)
                              mutex.unlock();
                          return taken;
                      })
        .get();
}

TEST(InheritingMutex, IsAPlainLockWhereInheritanceIsRefused) {
    InheritingMutex mutex(RefuseInheritance);
    std::unique_lock held(mutex);
    EXPECT_FALSE(TakenByAnotherThread(mutex));
    held.unlock();
    EXPECT_TRUE(TakenByAnotherThread(mutex));

    EXPECT_THROW(InheritingMutex{RefuseAll}, std::system_error);
}

}  // namespace
}  // namespace plinth
