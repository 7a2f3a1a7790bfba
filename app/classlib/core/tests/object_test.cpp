/*
 * Checks the runtime class descriptors that the QUOREL_DECLARE and QUOREL_IMPLEMENT macros give to
 * CObject classes. The hierarchy is one dynamic class with two serializable siblings below it, so
 * ancestry can be tested upward, downward and sideways. Descriptors are compared by address, and
 * the class table must return those same addresses.
 */
#include "object.h"

#include <gtest/gtest.h>

namespace quorel {
namespace {

// Declared dynamic only: it has a descriptor and ancestors, but CreateObject on it gives null.
class CShape : public CObject {
  QUOREL_DECLARE_DYNAMIC(CShape)
};
QUOREL_IMPLEMENT_DYNAMIC(CShape, CObject)

class CCircle : public CShape {
  QUOREL_DECLARE_SERIAL(CCircle)
 public:
  // A value other than zero shows that CreateObject really ran the default initializers.
  int radius = 7;
};
QUOREL_IMPLEMENT_SERIAL(CCircle, CShape, 1)

class CSquare : public CShape {
  QUOREL_DECLARE_SERIAL(CSquare)
};
QUOREL_IMPLEMENT_SERIAL(CSquare, CShape, 3)

TEST(RuntimeClass, KnowsItsNameSchemaAndAncestors) {
  const CRuntimeClass* circle = RuntimeClassOf<CCircle>();
  EXPECT_STREQ(circle->className, "CCircle");
  EXPECT_EQ(circle->schema, 1);
  EXPECT_TRUE(circle->IsDerivedFrom(RuntimeClassOf<CShape>()));
  EXPECT_TRUE(circle->IsDerivedFrom(RuntimeClassOf<CObject>()));
  EXPECT_FALSE(circle->IsDerivedFrom(RuntimeClassOf<CSquare>()));
  EXPECT_FALSE(RuntimeClassOf<CShape>()->IsDerivedFrom(circle));

  CCircle c;
  // Asking through the base reference proves that the descriptor comes from the object's actual
  // class, not from the static type.
  const CObject& asObject = c;
  EXPECT_EQ(asObject.GetRuntimeClass(), circle);
  EXPECT_TRUE(asObject.IsKindOf(RuntimeClassOf<CShape>()));
  EXPECT_FALSE(asObject.IsKindOf(RuntimeClassOf<CSquare>()));
}

TEST(RuntimeClass, CreatesOnlySerializableClasses) {
  std::unique_ptr<CObject> made = RuntimeClassOf<CCircle>()->CreateObject();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRuntimeClass(), RuntimeClassOf<CCircle>());
  EXPECT_EQ(static_cast<CCircle*>(made.get())->radius, 7);  // built with its defaults

  EXPECT_EQ(RuntimeClassOf<CShape>()->CreateObject(), nullptr);
  EXPECT_FALSE(RuntimeClassOf<CShape>()->IsSerializable());
  EXPECT_FALSE(RuntimeClassOf<CObject>()->IsSerializable());
}

TEST(ClassTable, FindsExactNamesOfSerializableClassesOnly) {
  CClassTable table{RuntimeClassOf<CCircle>(), RuntimeClassOf<CSquare>(), RuntimeClassOf<CShape>()};
  EXPECT_EQ(table.Find("CCircle"), RuntimeClassOf<CCircle>());
  EXPECT_EQ(table.Find("CSquare"), RuntimeClassOf<CSquare>());
  // A change of case, a trailing space and a shortened name must each miss: the lookup neither
  // folds, trims nor matches prefixes.
  EXPECT_EQ(table.Find("ccircle"), nullptr);
  EXPECT_EQ(table.Find("CCircle "), nullptr);
  EXPECT_EQ(table.Find("CCircl"), nullptr);
  EXPECT_EQ(table.Find("CShape"), nullptr);  // not creatable, so never listed
  EXPECT_EQ(table.Find(""), nullptr);
  // Three descriptors went in; the one that is not serializable was dropped.
  EXPECT_EQ(table.Classes().size(), 2u);
}

}  // namespace
}  // namespace quorel
