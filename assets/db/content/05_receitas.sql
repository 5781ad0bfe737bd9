-- Recipe types and recipes made with Vezozi products. Ingredients are an HTML fragment placed into the
-- page as it stands; preparation and additional information are plain text, one step per line.
INSERT INTO tbTipoReceita (cd_tipo_receita, nm_tipo_receita) VALUES
    (1, 'Bebidas'),
    (2, 'Doces e Sobremesas'),
    (3, 'Salgados'),
    (4, 'Sopas e Cremes');

-- Vitamina de Banana com Aveia
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    201, 'Vitamina de Banana com Aveia', 1951, 1, 'receita_vitamina_banana_aveia.jpg', 'S',
    '<h2>Ingredientes</h2>
<ul>
<li>1 frasco (200 mL) de Vitavez Mais 1.5 sabor baunilha</li>
<li>1 banana-prata madura</li>
<li>2 colheres (sopa) de aveia em flocos finos</li>
<li>1 colher (chá) de mel</li>
<li>Canela em pó a gosto</li>
</ul>',
    'Descasque a banana e corte em rodelas.
Bata no liquidificador a banana, o Vitavez Mais e a aveia por 1 minuto.
Adoce com o mel, polvilhe a canela e sirva em seguida.',
    'Rendimento: 1 copo de 300 mL.
Por porção: aproximadamente 430 kcal e 14 g de proteína.
Para pacientes com diabetes, substitua o mel e o suplemento por versões sem açúcar.');

-- Mousse de Chocolate Cremoso
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    202, 'Mousse de Chocolate Cremoso', 1951, 2, 'receita_mousse_chocolate.jpg', 'S',
    '<h2>Ingredientes</h2>
<ul>
<li>1 frasco (125 mL) de Vitavez Compacto 2.0 sabor chocolate</li>
<li>1 envelope (12 g) de gelatina incolor sem sabor</li>
<li>3 colheres (sopa) de água</li>
<li>1 caixinha (200 g) de creme de leite</li>
<li>2 colheres (sopa) de cacau em pó</li>
</ul>',
    'Hidrate a gelatina na água e dissolva em banho-maria.
Bata no liquidificador o Vitavez Compacto, o creme de leite, o cacau e a gelatina dissolvida.
Distribua em 4 taças e leve à geladeira por 3 horas, até firmar.',
    'Rendimento: 4 porções de 90 g.
Por porção: aproximadamente 175 kcal e 6,5 g de proteína.
Consistência lisa e homogênea, adequada a dietas pastosas.');

-- Purê de Batata Enriquecido
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    203, 'Purê de Batata Enriquecido', 1951, 3, 'receita_pure_batata.jpg', 'S',
    '<h2>Ingredientes</h2>
<ul>
<li>3 batatas médias (450 g)</li>
<li>1 frasco (200 mL) de Vitavez Mais 1.5 sabor neutro</li>
<li>1 colher (sopa) de manteiga</li>
<li>Sal e noz-moscada a gosto</li>
<li>Salsinha picada para decorar</li>
</ul>',
    'Cozinhe as batatas descascadas em água com sal até ficarem macias.
Escorra e amasse ainda quentes.
Leve ao fogo baixo com a manteiga e acrescente o Vitavez Mais aos poucos, mexendo até ficar cremoso.
Tempere com noz-moscada e decore com a salsinha.',
    'Rendimento: 3 porções de 180 g.
Por porção: aproximadamente 260 kcal e 7 g de proteína.
Não deixe ferver depois de acrescentar o suplemento, para preservar as vitaminas.');

-- Creme de Abóbora com Gengibre
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    204, 'Creme de Abóbora com Gengibre', 1951, 4, 'receita_creme_abobora.jpg', 'S',
    '<h2>Ingredientes</h2>
<ul>
<li>500 g de abóbora-cabotiá em cubos</li>
<li>1/2 cebola picada</li>
<li>1 colher (chá) de gengibre ralado</li>
<li>500 mL de caldo de legumes caseiro</li>
<li>1 frasco (200 mL) de Vitavez Mais 1.5 sabor neutro</li>
<li>1 colher (sopa) de azeite</li>
</ul>',
    'Refogue a cebola e o gengibre no azeite.
Junte a abóbora e o caldo e cozinhe por 20 minutos.
Bata no liquidificador até obter um creme liso.
Volte ao fogo baixo, acrescente o Vitavez Mais e aqueça sem ferver.',
    'Rendimento: 4 porções de 250 mL.
Por porção: aproximadamente 170 kcal e 4 g de proteína.
Pode ser congelado por até 30 dias, antes da adição do suplemento.');

-- Smoothie de Morango e Chia
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    205, 'Smoothie de Morango e Chia', 1952, 1, 'receita_smoothie_morango_chia.jpg', 'S',
    '<h2>Ingredientes</h2>
<ul>
<li>1 frasco (200 mL) de Glicovez Oral Baunilha</li>
<li>6 morangos frescos ou congelados</li>
<li>1 colher (chá) de sementes de chia</li>
<li>Gelo a gosto</li>
</ul>',
    'Lave e retire as folhas dos morangos.
Bata os morangos, o Glicovez Oral e o gelo no liquidificador.
Acrescente a chia, mexa e deixe descansar por 5 minutos antes de servir.',
    'Rendimento: 1 copo de 280 mL.
Por porção: aproximadamente 250 kcal, 11 g de proteína e 6 g de fibras.
Sem adição de açúcar.');

-- Pudim de Baunilha sem Açúcar
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    206, 'Pudim de Baunilha sem Açúcar', 1952, 2, 'receita_pudim_baunilha.jpg', 'S',
    '<h2>Ingredientes</h2>
<ul>
<li>2 frascos (400 mL) de Glicovez Oral Baunilha</li>
<li>3 ovos</li>
<li>2 colheres (sopa) de adoçante culinário</li>
<li>1 colher (chá) de essência de baunilha</li>
</ul>',
    'Bata todos os ingredientes no liquidificador por 2 minutos.
Despeje em forma de pudim untada e cubra com papel-alumínio.
Asse em banho-maria, em forno médio (180 °C), por cerca de 50 minutos.
Deixe esfriar e leve à geladeira por 4 horas antes de desenformar.',
    'Rendimento: 6 fatias.
Por fatia: aproximadamente 100 kcal e 6 g de proteína.
O adoçante culinário deve ser próprio para forno.');

-- Panqueca de Aveia com Frango
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    207, 'Panqueca de Aveia com Frango', 1952, 3, 'receita_panqueca_frango.jpg', 'S',
    '<h2>Ingredientes</h2>
<ul>
<li>1 ovo</li>
<li>4 colheres (sopa) de farelo de aveia</li>
<li>100 mL de Glicovez Oral Baunilha</li>
<li>Sal a gosto</li>
<li>150 g de peito de frango cozido e desfiado</li>
<li>2 colheres (sopa) de molho de tomate caseiro</li>
</ul>',
    'Bata o ovo, o farelo de aveia, o Glicovez Oral e o sal até formar uma massa lisa.
Despeje porções em frigideira antiaderente aquecida e doure dos dois lados.
Recheie com o frango refogado no molho de tomate e enrole.',
    'Rendimento: 3 panquecas.
Por panqueca: aproximadamente 175 kcal e 21 g de proteína.
O baixo teor de carboidratos simples ajuda no controle glicêmico pós-refeição.');

-- Shake de Café com Cacau
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    208, 'Shake de Café com Cacau', 1953, 1, 'receita_shake_cafe_cacau.jpg', 'S',
    '<h2>Ingredientes</h2>
<ul>
<li>1 frasco (200 mL) de Vezoprot Bebida 1.5 sabor café</li>
<li>1 colher (sopa) de cacau em pó</li>
<li>50 mL de café coado frio</li>
<li>Gelo a gosto</li>
</ul>',
    'Bata todos os ingredientes no liquidificador por 30 segundos.
Sirva bem gelado.',
    'Rendimento: 1 copo de 250 mL.
Por porção: aproximadamente 320 kcal e 19 g de proteína.
Para pacientes que evitam cafeína, use café descafeinado.');

-- Gelatina Proteica de Frutas Vermelhas
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    209, 'Gelatina Proteica de Frutas Vermelhas', 1953, 2, 'receita_gelatina_frutas_vermelhas.jpg', 'S',
    '<h2>Ingredientes</h2>
<ul>
<li>1 caixa de gelatina diet sabor frutas vermelhas</li>
<li>250 mL de água quente</li>
<li>1 frasco (200 mL) de Vezoprot Bebida 1.5 sabor baunilha, gelado</li>
</ul>',
    'Dissolva a gelatina na água quente.
Espere amornar e misture o Vezoprot Bebida gelado.
Distribua em 4 potes e leve à geladeira por 4 horas.',
    'Rendimento: 4 porções de 110 g.
Por porção: aproximadamente 80 kcal e 6 g de proteína.
Boa opção para pacientes com inapetência, por ser leve e refrescante.');

-- Omelete de Forno com Legumes
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    210, 'Omelete de Forno com Legumes', 1953, 3, 'receita_omelete_legumes.jpg', 'S',
    '<h2>Ingredientes</h2>
<ul>
<li>4 ovos</li>
<li>100 mL de Vitavez Mais 1.5 sabor neutro</li>
<li>1/2 xícara de abobrinha ralada</li>
<li>1/2 xícara de cenoura ralada</li>
<li>2 colheres (sopa) de queijo minas ralado</li>
<li>Sal e orégano a gosto</li>
</ul>',
    'Bata os ovos com o Vitavez Mais.
Misture os legumes, o queijo e os temperos.
Despeje em refratário untado e asse em forno a 200 °C por 25 minutos.',
    'Rendimento: 4 porções.
Por porção: aproximadamente 130 kcal e 9 g de proteína.
Serve como refeição leve no jantar.');

-- Sopa Cremosa de Ervilha
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    211, 'Sopa Cremosa de Ervilha', 1953, 4, 'receita_sopa_ervilha.jpg', 'S',
    '<h2>Ingredientes</h2>
<ul>
<li>1 xícara de ervilha seca demolhada</li>
<li>1 cenoura em cubos</li>
<li>1 cebola pequena picada</li>
<li>1 litro de água</li>
<li>1 frasco (200 mL) de Vitavez Mais 1.5 sabor neutro</li>
<li>Sal e cheiro-verde a gosto</li>
</ul>',
    'Cozinhe a ervilha com a cenoura, a cebola e a água na panela de pressão por 20 minutos.
Bata no liquidificador até ficar homogêneo.
Volte ao fogo baixo, acrescente o Vitavez Mais e acerte o sal.
Sirva com cheiro-verde picado.',
    'Rendimento: 5 porções de 250 mL.
Por porção: aproximadamente 210 kcal e 12 g de proteína.
A ervilha é fonte de proteína vegetal e de fibras.');

-- Suco de Manga Espessado
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    212, 'Suco de Manga Espessado', 1954, 1, 'receita_suco_manga_espessado.jpg', 'S',
    '<h2>Ingredientes</h2>
<ul>
<li>1 frasco (200 mL) de Vitavez Néctar 1.5 sabor manga</li>
<li>1/2 manga madura sem casca</li>
<li>Suco de 1/2 limão</li>
</ul>',
    'Bata a manga com o suco de limão até obter um purê liso e peneire.
Misture o purê ao Vitavez Néctar com uma colher, sem bater.
Confira a consistência: deve escorrer lentamente da colher, como um néctar.',
    'Rendimento: 1 copo de 270 mL.
Por porção: aproximadamente 400 kcal e 13 g de proteína.
Ofereça com o paciente sentado, em pequenos goles, conforme orientação fonoaudiológica.');

-- Creme de Mamão com Laranja
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    213, 'Creme de Mamão com Laranja', 1954, 2, 'receita_creme_mamao_laranja.jpg', 'S',
    '<h2>Ingredientes</h2>
<ul>
<li>1 xícara de mamão-formosa picado</li>
<li>100 mL de suco de laranja coado</li>
<li>1 frasco (200 mL) de Vitavez Néctar 1.5 sabor pêssego</li>
</ul>',
    'Bata o mamão com o suco de laranja até obter um creme liso.
Acrescente o Vitavez Néctar e bata por mais 10 segundos.
Sirva em seguida, em temperatura fria.',
    'Rendimento: 2 porções de 180 g.
Por porção: aproximadamente 200 kcal e 6,5 g de proteína.
Textura pastosa homogênea, sem pedaços.');

-- Caldo de Feijão Peneirado
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    214, 'Caldo de Feijão Peneirado', 1954, 4, 'receita_caldo_feijao.jpg', 'S',
    '<h2>Ingredientes</h2>
<ul>
<li>2 xícaras de feijão-carioca cozido com caldo</li>
<li>1 dente de alho amassado</li>
<li>1 colher (sopa) de azeite</li>
<li>100 mL de Vitavez Mais 1.5 sabor neutro</li>
<li>Sal a gosto</li>
</ul>',
    'Doure o alho no azeite e junte o feijão.
Bata no liquidificador e passe por peneira fina.
Volte ao fogo baixo, acrescente o Vitavez Mais e mexa até engrossar levemente.',
    'Rendimento: 3 porções de 200 mL.
Por porção: aproximadamente 190 kcal e 8 g de proteína.
Para disfagia, ajuste a consistência com espessante conforme a prescrição.');

-- Escondidinho Pastoso de Carne
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    215, 'Escondidinho Pastoso de Carne', 1954, 3, 'receita_escondidinho_pastoso.jpg', 'S',
    '<h2>Ingredientes</h2>
<ul>
<li>300 g de mandioquinha cozida</li>
<li>100 mL de Vitavez Mais 1.5 sabor neutro</li>
<li>200 g de carne moída magra cozida</li>
<li>1/2 xícara de caldo de carne caseiro</li>
<li>Sal e salsinha a gosto</li>
</ul>',
    'Amasse a mandioquinha com o Vitavez Mais até formar um purê liso.
Bata a carne cozida com o caldo no processador até virar uma pasta homogênea.
Monte em camadas (purê, carne, purê) e aqueça no forno por 10 minutos.',
    'Rendimento: 3 porções.
Por porção: aproximadamente 270 kcal e 20 g de proteína.
Não gratine: a crosta dura não é segura para quem tem disfagia.');

-- Picolé de Limão e Hortelã
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    216, 'Picolé de Limão e Hortelã', 1955, 2, 'receita_picole_limao_hortela.jpg', 'S',
    '<h2>Ingredientes</h2>
<ul>
<li>1 frasco (200 mL) de Imunovez Onco 1.5 sabor baunilha</li>
<li>Suco de 1 limão</li>
<li>5 folhas de hortelã</li>
<li>1 colher (sopa) de mel</li>
</ul>',
    'Bata todos os ingredientes no liquidificador.
Distribua em 4 forminhas de picolé.
Leve ao congelador por 6 horas.',
    'Rendimento: 4 picolés.
Por picolé: aproximadamente 90 kcal e 4 g de proteína.
O frio e o sabor ácido ajudam na aceitação durante episódios de náusea e mucosite.');

-- Chá Gelado de Gengibre com Maçã
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    217, 'Chá Gelado de Gengibre com Maçã', 1955, 1, 'receita_cha_gengibre_maca.jpg', 'S',
    '<h2>Ingredientes</h2>
<ul>
<li>300 mL de água</li>
<li>1 pedaço (2 cm) de gengibre fresco em lâminas</li>
<li>1 maçã sem casca</li>
<li>1 frasco (200 mL) de Imunovez Onco 1.5 sabor baunilha</li>
</ul>',
    'Ferva a água com o gengibre por 5 minutos e deixe esfriar.
Bata o chá frio com a maçã e coe.
Misture o Imunovez Onco e sirva gelado.',
    'Rendimento: 2 copos de 250 mL.
Por copo: aproximadamente 190 kcal e 8 g de proteína.
O gengibre é tradicionalmente usado para aliviar náuseas.');

-- Risoto Cremoso de Legumes
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    218, 'Risoto Cremoso de Legumes', 1955, 3, 'receita_risoto_legumes.jpg', 'S',
    '<h2>Ingredientes</h2>
<ul>
<li>1 xícara de arroz arbório</li>
<li>1/2 cebola picada</li>
<li>1 cenoura em cubos pequenos</li>
<li>1/2 xícara de ervilha fresca</li>
<li>800 mL de caldo de legumes quente</li>
<li>100 mL de Vitavez Mais 1.5 sabor neutro</li>
<li>2 colheres (sopa) de queijo parmesão ralado</li>
</ul>',
    'Refogue a cebola, junte o arroz e mexa por 1 minuto.
Acrescente o caldo aos poucos, mexendo, até o arroz ficar al dente.
Junte os legumes na metade do cozimento.
Desligue o fogo e incorpore o Vitavez Mais e o queijo.',
    'Rendimento: 4 porções.
Por porção: aproximadamente 255 kcal e 7 g de proteína.
Prefira temperos suaves em pacientes com mucosite.');

-- Bolo de Cenoura Proteico (inativa)
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    219, 'Bolo de Cenoura Proteico', 1953, 2, 'receita_bolo_cenoura.jpg', 'N',
    '<h2>Ingredientes</h2>
<ul>
<li>2 cenouras médias</li>
<li>3 ovos</li>
<li>1 frasco (200 mL) de Vezoprot Bebida 1.5 sabor baunilha</li>
<li>1 xícara de farinha de arroz</li>
<li>1 colher (sopa) de fermento em pó</li>
</ul>',
    'Bata as cenouras, os ovos e o Vezoprot Bebida no liquidificador.
Misture a farinha e o fermento.
Asse em forno a 180 °C por 35 minutos.',
    'Rendimento: 10 fatias.
Receita em revisão.');

-- Sorvete de Coco (inativa)
INSERT INTO tbReceita (cd_receita, nm_receita, cd_categoria, cd_tipo_receita, nm_imagem, fg_ativo,
                       dc_ingredientes, dc_mododepreparo, dc_infoadicional) VALUES (
    220, 'Sorvete de Coco', 1951, 2, 'receita_sorvete_coco.jpg', 'N',
    '<h2>Ingredientes</h2>
<ul>
<li>2 frascos (400 mL) de Vitavez Mais 1.5 Coco</li>
<li>100 g de coco fresco ralado</li>
</ul>',
    'Bata os ingredientes e leve ao congelador por 4 horas, batendo a cada hora.',
    'Rendimento: 6 bolas.
Receita retirada com o sabor coco.');
