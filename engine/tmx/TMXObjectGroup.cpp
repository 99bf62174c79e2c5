/*
 * Holds one named group of objects: init creates an empty array and dictionary, which TMXMapParser
 * fills through the getters.
 */
#include "engine/tmx/TMXObjectGroup.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace eng {

TMXObjectGroup* TMXObjectGroup::create(const std::string& name) { return createAutoreleased<TMXObjectGroup>(name); }

bool TMXObjectGroup::init(const std::string& name) {
    m_name = name;
    m_objects = Array::create();
    m_properties = Dictionary::create();
    return true;
}

Dictionary* TMXObjectGroup::objectNamed(const std::string& name) const {
    for (std::size_t i = 0; i < m_objects->count(); ++i) {
        Dictionary* object = m_objects->objectAtIndexAs<Dictionary>(i);
        // An entry that yields no Dictionary is passed over. Names need not be unique; the lowest
        // index wins.
        if (object && object->stringForKey("name") == name) return object;
    }
    return nullptr;
}

String* TMXObjectGroup::propertyNamed(const std::string& name) const {
    return m_properties->objectForKeyAs<String>(name);
}

}  // namespace eng
