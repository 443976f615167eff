/*
 * Keeps a JSON object in one file, either as plain text or encrypted under a password. Reading
 * passes the file's bytes through Open, when there is a password, and then through the JSON
 * parser; writing dumps the entries and passes them through Seal. Both Seal and Open drive a
 * Cipher, which works in a fixed order: derive the key from the header, run over the text, then
 * make or check the tag.
 */
#include "platform/storage/SaveFile.h"

#include <array>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/storage/StoredFile.h"

namespace kavrel {
namespace {

// A sealed file is the mark, a salt, a nonce, the encrypted text and its tag.
constexpr std::string_view kMark = "KVS1";
constexpr size_t kSaltSize = 16;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
constexpr size_t kHeaderSize = kMark.size() + kSaltSize + kNonceSize;
constexpr int kKeyRounds = 4096;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

void Check(int result) {
    if (result != 1) throw std::runtime_error("the cipher failed");
}

class Cipher {
public:
    // The values are passed on to EVP_CipherInit_ex, where 0 decrypts and 1 encrypts, so their
    // order matters.
    enum Direction { kOpen, kSeal };

    Cipher(Direction direction, const std::string& password, std::string_view header) {
        // The salt lies at byte 4 and the nonce right after it, at byte 20. Open passes the whole
        // file as the header, since only these bytes are read from it.
        const unsigned char* salt = Bytes(header) + kMark.size();
        std::array<unsigned char, 32> key;
        Check(PKCS5_PBKDF2_HMAC(password.data(), password.size(), salt, kSaltSize, kKeyRounds, EVP_sha256(),
                                key.size(), key.data()));
        Check(EVP_CipherInit_ex(m_context.get(), EVP_aes_256_gcm(), nullptr, key.data(), salt + kSaltSize,
                                direction));
    }

    std::string Run(std::string_view input) {
        std::string output(input.size(), '\0');
        int size = 0;
        Check(EVP_CipherUpdate(m_context.get(), Bytes(output), &size, Bytes(input), input.size()));
        return output;
    }
    std::string MakeTag() {
        std::string tag(kTagSize, '\0');
        Check(Finish());
        Check(EVP_CIPHER_CTX_ctrl(m_context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
        return tag;
    }
    bool Accepts(std::string tag) {
        // GCM compares the tags in its final step, so the expected one must be set before that. A
        // mismatch is an answer here and not an error, and so it bypasses Check.
        Check(EVP_CIPHER_CTX_ctrl(m_context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()));
        return Finish() == 1;
    }

private:
    int Finish() {
        unsigned char rest[EVP_MAX_BLOCK_LENGTH];
        int size = 0;
        return EVP_CipherFinal_ex(m_context.get(), rest, &size);
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> m_context{EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free};
};

std::string Seal(std::string_view text, const std::string& password) {
    std::string header(kMark);
    header.resize(kHeaderSize);
    // A fresh salt gives each save a key of its own, so that a key and nonce pair does not come up
    // again, which GCM depends on.
    Check(RAND_bytes(Bytes(header) + kMark.size(), kSaltSize + kNonceSize));
    Cipher cipher(Cipher::kSeal, password, header);
    const std::string body = cipher.Run(text);
    return header + body + cipher.MakeTag();
}

std::string Open(std::string_view file, const std::string& password) {
    // The length is tested first: below 48 bytes the subtraction further down would wrap around.
    if (file.size() < kHeaderSize + kTagSize || !file.starts_with(kMark)) {
        throw DataError("it is not an encrypted save");
    }
    Cipher cipher(Cipher::kOpen, password, file);
    std::string text = cipher.Run(file.substr(kHeaderSize, file.size() - kHeaderSize - kTagSize));
    if (!cipher.Accepts(std::string(file.substr(file.size() - kTagSize)))) {
        throw DataError("it is damaged, or was written with another key");
    }
    return text;
}

}  // namespace

SaveFile::SaveFile(std::filesystem::path path, std::optional<std::string> password)
    : m_file(std::move(path)), m_password(std::move(password)) {}

Json SaveFile::Decode(const std::string& bytes) const {
    return Json::Parse(m_password ? Open(bytes, *m_password) : bytes).AsObject();
}

void SaveFile::Load() {
    m_entries = Json::Object();
    if (const std::optional<std::string> bytes = StoredFile::Read(m_file.Path())) m_entries = Decode(*bytes);
}

bool SaveFile::LoadWith(const std::function<void()>& use) {
    m_entries = Json::Object();
    // A link to nothing is no file, as UserFile reads it.
    std::error_code unknown;
    // Asked before loading, since a refused file may be moved aside and would then look as if it
    // had never been there.
    const bool exists =
        std::filesystem::status(m_file.Path(), unknown).type() != std::filesystem::file_type::not_found;
    const bool used = m_file
                          .Load([&](const std::string& bytes) {
                              // `use` runs inside the reader, so that what it throws refuses the
                              // file just as a failed parse does.
                              m_entries = Decode(bytes);
                              use();
                              return true;
                          })
                          .has_value();
    // `use` may have refused entries that were already decoded.
    if (!used) m_entries = Json::Object();
    return used || !exists;
}

bool SaveFile::Write() const {
    return m_file.WriteMade([this] {
        std::string text = m_entries.Dump();
        return m_password ? Seal(text, *m_password) : text;
    });
}

}  // namespace kavrel
