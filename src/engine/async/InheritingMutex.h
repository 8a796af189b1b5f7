#pragma once

#include <pthread.h>
#include <system_error>

namespace plinth::inline engine {

/// A mutex whose holder runs at the priority of its most urgent waiter. A thread that runs first in line then does not
/// wait behind one of normal priority that lost its core to other work while it held the lock.
class InheritingMutex {
public:
    /// How the mutex is set up; a test hands in one that refuses, as a kernel may.
    using Init = int (*)(pthread_mutex_t*, const pthread_mutexattr_t*);

    explicit InheritingMutex(Init init = pthread_mutex_init) {
        pthread_mutexattr_t attributes;
        pthread_mutexattr_init(&attributes);
        pthread_mutexattr_setprotocol(&attributes, PTHREAD_PRIO_INHERIT);
        int error = init(&handle, &attributes);
        pthread_mutexattr_destroy(&attributes);
        // A kernel without priority-inheriting futexes refuses the protocol. The lock still excludes as any other
        // does; only a waiter's priority is no longer lent to its holder.
        if (error != 0)
            error = init(&handle, nullptr);
        if (error != 0)
            throw std::system_error(error, std::generic_category(), "A mutex could not be made");
    }
    ~InheritingMutex() { pthread_mutex_destroy(&handle); }
    InheritingMutex(const InheritingMutex&) = delete;
    InheritingMutex& operator=(const InheritingMutex&) = delete;

    void lock() {
        if (const int error = pthread_mutex_lock(&handle); error != 0)
            throw std::system_error(error, std::generic_category(), "A mutex could not be locked");
    }
    bool try_lock() { return pthread_mutex_trylock(&handle) == 0; }
    void unlock() { pthread_mutex_unlock(&handle); }

private:
    pthread_mutex_t handle;
};

}  // namespace plinth::inline engine
