/*
 * Keeps maps of texts encrypted on disk, under a key derived once from the password in the
 * constructor. Load decrypts a whole file and picks one entry; Save decrypts it, changes one entry
 * and writes the whole map anew. Both go through ReadEntries, and Transform does the cipher work
 * in either direction. No entries are cached between calls.
 */
#include "engine/Storage/SaveStore.h"

#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Json.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Engine
{
namespace
{
// A file is a fresh nonce, the AES-256-GCM tag and the encrypted JSON of its entries.
constexpr int NONCE_SIZE = 12;
constexpr int TAG_SIZE = 16;
// 28 bytes. GCM does not pad, so 100 bytes of JSON make a file of 128.
constexpr int HEADER_SIZE = NONCE_SIZE + TAG_SIZE;

// The salt and the rounds both shape the key: after a change to either, existing files no longer
// decrypt.
constexpr std::string_view SALT = "save store 1";
constexpr int KEY_ROUNDS = 10'000;

// Passed to EVP_CipherInit_ex as its last argument, where 0 decrypts and 1 encrypts, so the order
// of the names matters.
enum Direction
{
    DECRYPT,
    ENCRYPT
};

// Turns what follows the header, in place. Encrypting fills in the tag; decrypting checks it.
bool Transform(std::string& file, const unsigned char* key, Direction direction)
{
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    auto* nonce = reinterpret_cast<unsigned char*>(file.data());
    auto* tag = nonce + NONCE_SIZE;
    auto* body = nonce + HEADER_SIZE;
    int length = static_cast<int>(file.size()) - HEADER_SIZE;

    // The order is fixed: a new nonce is drawn before the cipher is given it, the expected tag is
    // set before the final call that compares it, and a new tag can be read only after that call.
    // Any failing step ends the chain with false, perhaps with the body already changed.
    return cipher && length >= 0 && (direction == DECRYPT || RAND_bytes(nonce, NONCE_SIZE) == 1) &&
           EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key, nonce, direction) == 1 &&
           (direction == ENCRYPT || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag) == 1) &&
           EVP_CipherUpdate(cipher, body, &length, body, length) == 1 &&
           EVP_CipherFinal_ex(cipher, body + length, &length) == 1 &&
           (direction == DECRYPT || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag) == 1);
}
} // namespace

SaveStore::SaveStore(FileSystem& files, std::string_view password) : m_files(files)
{
    const int derived = PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                                          reinterpret_cast<const unsigned char*>(SALT.data()), SALT.size(), KEY_ROUNDS,
                                          EVP_sha256(), static_cast<int>(m_cipherKey.size()), m_cipherKey.data());
    ENGINE_ASSERT(derived == 1);
}

bool SaveStore::FileExists(std::string_view file) const
{
    return m_files.Exists(file);
}

Result<SaveStore::Entries> SaveStore::ReadEntries(std::string_view file) const
{
    // A save that does not load is given up by its owner, so one hiccup of the disk is not taken for that.
    Result<std::string> bytes = m_files.Read(file);
    if (!bytes && m_files.Exists(file))
        bytes = m_files.Read(file);
    if (!bytes)
        return Failure{bytes.Error()};
    // The size is checked first, because Transform forms pointers past the header.
    if (bytes->size() < HEADER_SIZE || !Transform(*bytes, m_cipherKey.data(), DECRYPT))
        return Failure{fmt::format("{} is damaged, or was saved with another password", file)};
    return FromJson<Entries>(std::string_view(*bytes).substr(HEADER_SIZE));
}

Result<std::string> SaveStore::Load(std::string_view file, std::string_view key) const
{
    const Result<Entries> entries = ReadEntries(file);
    if (!entries)
        return Failure{entries.Error()};
    if (const auto found = entries->find(std::string(key)); found != entries->end())
        return found->second;
    return Failure{fmt::format("{} holds no {}", file, key)};
}

Result<> SaveStore::Save(std::string_view file, std::string_view key, std::string_view text)
{
    // A missing or unreadable file counts as an empty map, so the new file then holds this key
    // alone.
    Entries entries = ReadEntries(file).ValueOr({});
    entries[std::string(key)] = text;
    // The zeros only reserve room for the header; Transform writes the nonce and the tag over
    // them.
    std::string bytes = std::string(HEADER_SIZE, '\0') + ToJson(entries);
    if (!Transform(bytes, m_cipherKey.data(), ENCRYPT))
        return Failure{fmt::format("{} could not be encrypted", file)};
    return m_files.Write(file, bytes);
}
} // namespace Engine
