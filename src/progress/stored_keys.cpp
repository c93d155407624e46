/*
 * Turns an entry of the key index into one named slot of the settings store. Each constructor
 * checks the key's scope and settles the full name once; later reads and writes check the type
 * through expect and then reach eng::settings() under that name. A mismatch throws
 * std::logic_error before the store is touched, while exists and erase work whatever the type.
 */
#include "progress/stored_keys.h"

#include "platform/files/settings_store.h"
#include "platform/scene/engine.h"

#include <stdexcept>

namespace {

std::string_view scopeText(KeyScope scope) {
    switch (scope) {
    case KeyScope::Global:
        return "a global key";
    case KeyScope::Picture:
        return "a per-picture key";
    case KeyScope::LockNumber:
        return "a lock key";
    case KeyScope::Named:
        return "a key named by its caller";
    case KeyScope::PictureAndCount:
        return "a key of a picture and a piece count";
    }
    return "a key";
}

const StoredKey& inScope(const StoredKey& key, KeyScope scope) {
    if (key.scope != scope)
        throw std::logic_error("stored key \"" + std::string(key.name) + "\" is " +
                               std::string(scopeText(key.scope)) + ", used as " +
                               std::string(scopeText(scope)));
    return key;
}

} // namespace

std::string perPicture(const StoredKey& key, int index) {
    // Both scopes append the number unchanged, so a lock key needs the lock number itself: picture
    // 6 passes 7 and gets "slika7". For another scope the inScope call is certain to throw.
    if (key.scope != KeyScope::Picture && key.scope != KeyScope::LockNumber)
        inScope(key, KeyScope::Picture);
    return std::string(key.name) + std::to_string(index);
}

// The member is a reference, so the StoredKey must outlive this object, as the constants of the
// index do.
StoredValue::StoredValue(const StoredKey& key)
    : key(inScope(key, KeyScope::Global)), fullName(key.name) {}

StoredValue::StoredValue(const StoredKey& key, int number)
    : key(key), fullName(perPicture(key, number)) {}

StoredValue::StoredValue(const StoredKey& key, std::string_view name)
    : key(inScope(key, KeyScope::Named)), fullName(name) {}

// The "x" keeps the numbers apart: picture 7 with 49 pieces ends in "7x49", picture 74 with 9 in
// "74x9".
StoredValue::StoredValue(const StoredKey& key, int picture, int pieces)
    : key(inScope(key, KeyScope::PictureAndCount)),
      fullName(std::string(key.name) + std::to_string(picture) + "x" + std::to_string(pieces)) {}

const StoredKey& StoredValue::expect(KeyType type) const {
    if (key.type != type)
        throw std::logic_error("stored key \"" + fullName + "\" used with another type");
    return key;
}

bool StoredValue::exists() const {
    return eng::settings().hasKey(fullName);
}

int StoredValue::getInt() const {
    return eng::settings().getInt(fullName, expect(KeyType::Int).intDefault);
}

float StoredValue::getFloat() const {
    return eng::settings().getFloat(fullName, expect(KeyType::Float).floatDefault);
}

std::string StoredValue::getString() const {
    return eng::settings().getString(fullName, std::string(expect(KeyType::String).stringDefault));
}

void StoredValue::setInt(int value) const {
    // Called only for its throw, so a wrong type leaves the stored value unchanged.
    expect(KeyType::Int);
    eng::settings().setInt(fullName, value);
}

void StoredValue::setFloat(float value) const {
    expect(KeyType::Float);
    eng::settings().setFloat(fullName, value);
}

void StoredValue::setString(std::string value) const {
    expect(KeyType::String);
    eng::settings().setString(fullName, std::move(value));
}

void StoredValue::erase() const {
    eng::settings().deleteKey(fullName);
}
