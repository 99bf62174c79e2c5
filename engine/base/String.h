#pragma once
#include <string>

#include "engine/base/Ref.h"

namespace eng {

/// Reference-counted text, as carried by messages, property lists and user objects.
/// Numbers travel as decimal text; the conversions follow atoi/atof (leading number, else 0),
/// whole numbers beyond an int's range held at its ends.
class String : public Ref {
public:
    static String* create(std::string text);

    const std::string& value() const { return m_value; }
    const char* c_str() const { return m_value.c_str(); }
    int intValue() const;
    /// `intValue` of any text: "12abc" 12, "x" 0, "-99999999999" the smallest int.
    static int intOf(const std::string& text);
    float floatValue() const;
    double doubleValue() const;
    /// True for "true" and for texts whose leading number is not zero ("1", "2.5").
    bool boolValue() const;

    bool init(std::string text);

private:
    std::string m_value;
};

}  // namespace eng
