/*
 * Stores a property value in a variant that starts empty and holds one kind at a time. Each
 * accessor gives a default (false, empty text or 0) for any other kind, so reading the wrong kind
 * never throws.
 */
#pragma once

#include <string>
#include <variant>

#include "classlib/core/types.h"

// A property value: a truth value, a text or a 32-bit integer.
class COleVariant {
public:
    COleVariant() = default;
    explicit COleVariant(bool value) : m_value(value) {}
    // A null text gives an empty text, not an empty value.
    COleVariant(const char* text) : m_value(std::string(text ? text : "")) {}
    COleVariant(long value) : m_value(static_cast<LONG>(value)) {}

    bool IsBool() const { return std::holds_alternative<bool>(m_value); }
    bool IsText() const { return std::holds_alternative<std::string>(m_value); }
    bool IsLong() const { return std::holds_alternative<LONG>(m_value); }
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(m_value); }
    bool BoolValue() const { return IsBool() && std::get<bool>(m_value); }
    std::string TextValue() const { return IsText() ? std::get<std::string>(m_value) : std::string(); }
    LONG LongValue() const { return IsLong() ? std::get<LONG>(m_value) : 0; }

    // Two values are equal only when they hold the same kind with the same value.
    bool operator==(const COleVariant&) const = default;

private:
    std::variant<std::monostate, bool, std::string, LONG> m_value;
};
