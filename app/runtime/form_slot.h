#pragma once

#include <QObject>

#include <functional>
#include <utility>

namespace runtime {

// The life of a form that comes and goes: touching it loads it hidden, from its design; unloading it leaves nothing.
template <typename FormType>
class FormSlot {
public:
    // The form's constructor is given these at every loading.
    template <typename... Arguments>
    explicit FormSlot(Arguments&... arguments)
        : m_make([&arguments...] { return new FormType(arguments...); })
    {}

    FormType* operator->() { return &**this; }

    FormType& operator*()
    {
        if (!m_form)
            load();
        return *m_form;
    }

    bool loaded() const { return m_form != nullptr; }

    void unload()
    {
        if (m_form)
            m_form->unload();
    }

private:
    void load()
    {
        m_form = m_make();
        m_form->setParent(&m_owner);
        // A form may unload itself from inside one of its handlers: it is gone at once, and deleted later.
        m_form->onUnload = [this] { std::exchange(m_form, nullptr)->deleteLater(); };
    }

    std::function<FormType*()> m_make;
    FormType* m_form = nullptr;
    QObject m_owner;
};

} // namespace runtime
