/*
 * Signs receipts, sends them through JSON and loads signing keys, checking at each stage that
 * altered or malformed input is refused. Signed builds one valid receipt with a key from Key, and
 * the tests damage copies of it one field at a time. FromHex, Load and FromJson report refusal
 * through a result that tests false, not through an exception. The key loading test changes a
 * process-wide environment variable and unsets it again once it is done with it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/core/PurchaseReceipt.h"

namespace pb {
namespace {

ReceiptKey Key(char digit) {
  // The result is dereferenced unchecked, so digit must be a hex digit. Sixty-four of them make a
  // 32-byte key.
  return *ReceiptKey::FromHex(std::string(64, digit));
}

PurchaseReceipt Signed() {
  PurchaseReceipt r{"0123abcd", "starter_pack", "9f86d081884c7d65", 1'700'000'000, {}};
  r.Sign(Key('a'));
  return r;
}

TEST(PurchaseReceiptTest, ASignatureHoldsOnlyForItsFourFieldsAndItsKey) {
  PurchaseReceipt receipt = Signed();
  EXPECT_TRUE(receipt.Verify(Key('a')));
  EXPECT_FALSE(receipt.Verify(Key('b')));
  // Each lambda makes one change to its own copy, so a Verify that skipped that field would be
  // caught. The signature case swaps '0' and '1' so that the character is sure to differ.
  for (auto change : std::initializer_list<void (*)(PurchaseReceipt&)>{
           [](PurchaseReceipt& r) { r.PlayerId += "0"; },
           [](PurchaseReceipt& r) { r.ProductId = "frio_pack"; },
           [](PurchaseReceipt& r) { r.TransactionId += "1"; }, [](PurchaseReceipt& r) { ++r.Time; },
           [](PurchaseReceipt& r) { r.Signature[5] = r.Signature[5] == '0' ? '1' : '0'; },
           [](PurchaseReceipt& r) { r.Signature.clear(); }}) {
    PurchaseReceipt changed = receipt;
    change(changed);
    EXPECT_FALSE(changed.Verify(Key('a')));
  }
}

TEST(PurchaseReceiptTest, TheWireFormReadsBackAndAnythingElseIsRefused) {
  PurchaseReceipt receipt = Signed();
  auto back = PurchaseReceipt::FromJson(receipt.ToJson());
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->Verify(Key('a')));
  const nlohmann::json good = receipt.ToJson();
  // These rows cover wrong types as well as wrong values: a time of 1.5 or "1700000000" is refused
  // though both look numeric, and an id of 129 characters is too long.
  const std::pair<const char*, nlohmann::json> bad[] = {
      {"playerId", ""},
      {"playerId", "a\nb"},
      {"productId", 7},
      {"transactionId", nullptr},
      {"time", -1},
      {"time", 1.5},
      {"time", "1700000000"},
      {"signature", "ABCDEF"},
      {"signature", std::string(64, 'G')},
      {"productId", std::string(129, 'x')},
  };
  for (const auto& [field, value] : bad) {
    // Starting from the good form leaves exactly one field wrong. Each row is then tried again
    // with the field missing.
    nlohmann::json j = good;
    j[field] = value;
    EXPECT_FALSE(PurchaseReceipt::FromJson(j)) << field << " = " << value;
    j.erase(field);
    EXPECT_FALSE(PurchaseReceipt::FromJson(j)) << "without " << field;
  }
  EXPECT_FALSE(PurchaseReceipt::FromJson(nlohmann::json::array()));
}

TEST(PurchaseReceiptTest, TransactionIdsAreFreshRandomIds) {
  std::string a = PurchaseReceipt::NewTransactionId(), b = PurchaseReceipt::NewTransactionId();
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);
  EXPECT_TRUE(PurchaseReceipt::IsId(a));
}

TEST(ReceiptKeyTest, AKeyIsSixtyFourToTwoHundredFiftySixHexDigits) {
  EXPECT_TRUE(ReceiptKey::FromHex(std::string(64, 'F')));
  EXPECT_TRUE(ReceiptKey::FromHex("  " + std::string(256, '0') + "\n"));
  EXPECT_EQ(ReceiptKey::FromHex(std::string(64, '1'))->Bytes().size(), 32u);
  // 62 and 258 are even lengths just outside the limits, 65 is an odd length within them, and the
  // fourth text has the right length but one character that is not hex.
  for (const std::string& text : {std::string(62, 'a'), std::string(65, 'a'), std::string(258, 'a'),
                                  std::string(63, 'a') + "g", std::string()})
    EXPECT_FALSE(ReceiptKey::FromHex(text)) << text;
}

TEST(ReceiptKeyTest, TheEnvironmentComesBeforeTheFile) {
  const auto file = std::filesystem::temp_directory_path() / ("planetbot-key-" + std::to_string(::getpid()));
  // The unnamed stream closes at the end of the statement, so the text is on disk before Load
  // reads it.
  std::ofstream(file) << std::string(64, 'b') << "\n";
  ::unsetenv(ReceiptKey::EnvironmentVariable);
  ASSERT_TRUE(ReceiptKey::Load(file));
  EXPECT_EQ(ReceiptKey::Load(file)->Bytes(), Key('b').Bytes());
  ::setenv(ReceiptKey::EnvironmentVariable, std::string(64, 'c').c_str(), 1);
  EXPECT_EQ(ReceiptKey::Load(file)->Bytes(), Key('c').Bytes());
  ::setenv(ReceiptKey::EnvironmentVariable, "not a key", 1);
  EXPECT_FALSE(ReceiptKey::Load(file)) << "a broken setting is not silently replaced by another";
  ::unsetenv(ReceiptKey::EnvironmentVariable);
  // Opening the file again truncates it, so the earlier good key is gone.
  std::ofstream(file) << "secret";
  EXPECT_FALSE(ReceiptKey::Load(file));
  std::filesystem::remove(file);
  EXPECT_FALSE(ReceiptKey::Load(file));
}

}  // namespace
}  // namespace pb
