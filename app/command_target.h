#pragma once
// Command routing. A window class that handles commands derives from
// CommandTable<Self> and defines a table of entries: command id, handler and an
// optional enabler. The frame offers every command to a chain of targets (the active
// view, its child frame, the dictionary window, the frame, the application); the first
// target whose table lists the id handles it and decides whether it is enabled. A
// command that no target lists is disabled.
#include <cstddef>

namespace tolkara {

// What an enabler decides; a listed command starts enabled.
class CommandEnabler {
  public:
    explicit CommandEnabler(int id) : id_(id) {}
    int Id() const { return id_; }
    void Enable(bool on = true) { enabled_ = on; }
    bool Enabled() const { return enabled_; }

  private:
    int id_;
    bool enabled_ = true;
};

class CommandTarget {
  public:
    virtual ~CommandTarget() = default;
    // Whether this target's table lists the command.
    virtual bool HasCommand(int id) const = 0;
    // Runs the handler; false when the command is not listed.
    virtual bool ExecuteCommand(int id) = 0;
    // Runs the enabler (a command without one stays enabled); false when not listed.
    virtual bool EnableCommand(CommandEnabler& ce) = 0;
};

template <class T>
struct CommandEntry {
    int id;
    void (T::*handler)();
    void (T::*enabler)(CommandEnabler&);
};

// Implements CommandTarget over T's table, which T provides as
//   static const tolkara::CommandEntry<T>* CommandTableBegin(std::size_t* count);
template <class T>
class CommandTable : public CommandTarget {
  public:
    bool HasCommand(int id) const override { return Find(id) != nullptr; }
    bool ExecuteCommand(int id) override {
        const CommandEntry<T>* e = Find(id);
        if (!e)
            return false;
        if (e->handler)
            (static_cast<T*>(this)->*(e->handler))();
        return true;
    }
    bool EnableCommand(CommandEnabler& ce) override {
        const CommandEntry<T>* e = Find(ce.Id());
        if (!e)
            return false;
        if (e->enabler)
            (static_cast<T*>(this)->*(e->enabler))(ce);
        return true;
    }

  private:
    static const CommandEntry<T>* Find(int id) {
        std::size_t count = 0;
        const CommandEntry<T>* table = T::CommandTableBegin(&count);
        for (std::size_t i = 0; i < count; ++i) {
            if (table[i].id == id)
                return &table[i];
        }
        return nullptr;
    }
};

}  // namespace tolkara

// Defines T::CommandTableBegin over a static array named by the macro user.
#define TOLKARA_COMMAND_TABLE(T, array)                                        \
    const tolkara::CommandEntry<T>* T::CommandTableBegin(std::size_t* count) { \
        *count = sizeof(array) / sizeof(array[0]);                             \
        return array;                                                          \
    }
