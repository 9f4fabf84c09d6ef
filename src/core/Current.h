#pragma once

// The one object of a kind that the current game holds, reached through its
// subsystem's accessor (unitManager(), camera(), ...). A game's world state
// makes its objects current while it lives and puts back the ones before it
// when it goes; no accessor may be used while no game is current.
template <typename T>
class Current {
public:
    static T& get() { return *object; }
    static bool exists() { return object != nullptr; }
    // Makes newObject current and returns the one that was.
    static T* exchange(T* newObject)
    {
        T* previous = object;
        object = newObject;
        return previous;
    }

private:
    static inline T* object = nullptr;
};

// Makes an object current for the life of this record.
template <typename T>
class MadeCurrent {
public:
    explicit MadeCurrent(T& made) : previous(Current<T>::exchange(&made)) {}
    ~MadeCurrent() { Current<T>::exchange(previous); }
    MadeCurrent(const MadeCurrent&) = delete;
    MadeCurrent& operator=(const MadeCurrent&) = delete;

private:
    T* previous;
};
