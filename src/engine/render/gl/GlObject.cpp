/*
 * Creates OpenGL objects and tracks them in one shared ledger. A destructor makes no OpenGL call:
 * it queues the name, and DeleteDropped deletes what is queued once a context is at hand.
 * DeleteAll ends a generation, after which older handles read as empty.
 */
#include "engine/render/gl/GlObject.h"

#include "engine/render/gl/HeadlessContext.h"

#include <epoxy/gl.h>
#include <mutex>
#include <set>
#include <vector>

namespace plinth::inline engine {
namespace {

using Kind = GlObject::Kind;
using Entry = std::pair<Kind, unsigned>;

struct Ledger {
    std::mutex mutex;  // A worker may drop the last reference to a mesh or texture.
    // A dropped object stays in here until it is really deleted, so DeleteAll need not go through
    // `dropped`.
    std::set<Entry> live;
    std::vector<Entry> dropped;
};

Ledger& TheLedger() {
    static Ledger ledger;
    return ledger;
}

unsigned Create(Kind kind) {
    GLuint name = 0;
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void Delete(Entry entry) {
    const GLuint name = entry.second;
    switch (entry.first) {
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
    }
}

}  // namespace

GlObject::GlObject(Kind kind) : kind(kind), name(Create(kind)), generation(currentGeneration) {
    const std::lock_guard lock(TheLedger().mutex);
    TheLedger().live.emplace(kind, name);
}

GlObject::~GlObject() {
    // An empty handle, or one of an earlier generation, owns nothing; its number may by now belong
    // to another object.
    if (!*this)
        return;

    const std::lock_guard lock(TheLedger().mutex);
    TheLedger().dropped.emplace_back(kind, name);
}

bool GlObject::DeleteDropped() {
    Ledger& ledger = TheLedger();
    const std::lock_guard lock(ledger.mutex);
    const bool any = !ledger.dropped.empty();

    for (const Entry& entry : ledger.dropped) {
        Delete(entry);
        // OpenGL may give the name to a new object, which then needs an entry of its own.
        ledger.live.erase(entry);
    }
    ledger.dropped.clear();
    return any;
}

void GlObject::DeleteAll() {
    Ledger& ledger = TheLedger();
    const std::lock_guard lock(ledger.mutex);

    // Without a context the deleting calls are skipped, but the handles are emptied all the same.
    if (!ledger.live.empty() && HasGraphicsContext()) {
        for (const Entry& entry : ledger.live)
            Delete(entry);
    }
    ledger.live.clear();
    ledger.dropped.clear();
    // Every handle compares its generation with this one, so a single step empties them all.
    ++currentGeneration;
}

}  // namespace plinth::inline engine
